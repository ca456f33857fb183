#pragma once

#include <QString>

#include <optional>

class QMimeData;

// The path of the one local regular file that dragged data carry; nothing for several files,
// a folder, anything not on this computer, or data that are no file at all.
std::optional<QString> DroppedFile(const QMimeData* data);

// Shown when such data are dropped anyway.
QString RefusedDropMessage();
