#pragma once

#include <QString>

#include <optional>
#include <string>

class QDropEvent;
class QMimeData;

// The name of the one local regular file that dragged data carry, in the file system's own bytes,
// which need not be UTF-8; nothing for several files, a folder, anything not on this computer, or
// data that are no file at all.
std::optional<std::string> DroppedFile(const QMimeData* data);

// Data that cannot be opened are taken with no action, so the pointer shows they cannot be
// dropped here, and a drop made all the same is answered with why.
void JudgeDrag(QDropEvent& event);

// Shown when such data are dropped anyway.
QString RefusedDropMessage();
