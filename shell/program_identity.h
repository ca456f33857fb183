#pragma once

#include <QString>

// The title shown on the title strip, the taskbar and the error box.
inline const QString kProgramTitle = QStringLiteral("Редактор цветовых схем M55 / S55");

// The project's web site: the banner of the main window and the about window open it.
inline const QString kWebAddress = QStringLiteral("col-editor.example.org");
