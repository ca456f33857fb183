#pragma once

#include "preview_model.h"

// Aborting hands the input to libFuzzer as a crash, with the broken promise on stderr.
void Require(bool holds, const char* promise);

// The preview as the editor shows it once started: `bronze` applied, so every group has been set.
// One for the whole run.
PreviewModel& StartedPreview();
