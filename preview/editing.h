#pragma once

// Element editing: the seven aspect choosers, what a click on each element does, and the editor
// that runs a click through the colour dialog into the preview.
#include "chooser_table.h"
#include "element_command_table.h"
#include "element_editor.h"
