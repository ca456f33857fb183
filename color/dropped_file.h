#pragma once

#include <QString>

#include <optional>
#include <string>

class QMimeData;

// The name of the one local regular file that dragged data carry, in the file system's own bytes,
// which need not be UTF-8; nothing for several files, a folder, anything not on this computer, or
// data that are no file at all.
std::optional<std::string> DroppedFile(const QMimeData* data);

// Shown when such data are dropped anyway.
QString RefusedDropMessage();
