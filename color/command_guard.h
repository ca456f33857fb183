#pragma once

#include <QString>

#include <functional>

class Dialogs;
class QWidget;

// The error box's text: the message, with a full stop when its last character sorts after ".".
QString ErrorBoxText(const QString& message);

// How a window runs its commands: through RunCommand, and whatever the window does around each.
using CommandRunner = std::function<void(const std::function<void()>&)>;

// Runs one command. An error ends it where it arises, without undoing what it already did;
// the error box reports it and the program goes on.
void RunCommand(Dialogs& dialogs, QWidget* parent, const std::function<void()>& command);
