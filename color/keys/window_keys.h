#pragma once

#include "key_bindings.h"

#include <functional>

class KeyClickTargets;
class QWidget;

// The window's keys of the key table, as shortcuts of `window`: a key that clicks an element
// clicks its button among `targets`, any other runs its command through `run`. Every button the
// keys click must be in `targets` by now: a missing one stops the start, in every build.
void BindWindowKeys(QWidget& window, const KeyClickTargets& targets, std::function<void(KeyCommand)> run);
