#pragma once

#include <QIcon>

// The program's icon in every size the build drew, for its windows.
QIcon ProgramIcon();
