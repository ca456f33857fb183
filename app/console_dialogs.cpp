/*
 * Answers the Dialogs calls when no window is shown: Message and Error print to standard error
 * after the program's name and record that something was told, the pickers return nothing, and
 * every question returns Cancel.
 */
#include "console_dialogs.h"

#include <cstdio>

std::optional<TColor> ConsoleDialogs::PickColour(QWidget*, TColor, const ColourQuestion&)
{
    return std::nullopt;
}

std::optional<QString> ConsoleDialogs::OpenFileName(QWidget*)
{
    return std::nullopt;
}

std::optional<QString> ConsoleDialogs::SaveFileName(QWidget*)
{
    return std::nullopt;
}

void ConsoleDialogs::StartFileDialogsAt(const QString&) {}

void ConsoleDialogs::Message(QWidget*, const QString& text)
{
    Tell(text);
}

Dialogs::Answer ConsoleDialogs::Confirm(QWidget*, const QString&)
{
    return Answer::Cancel;
}

Dialogs::Answer ConsoleDialogs::ConfirmReplace(QWidget*, const QString&, const QString&)
{
    return Answer::Cancel;
}

Dialogs::Answer ConsoleDialogs::YesNoCancel(QWidget*, const QString&)
{
    return Answer::Cancel;
}

void ConsoleDialogs::Error(QWidget*, const QString& text)
{
    Tell(text);
}

void ConsoleDialogs::OpenUrl(const QUrl&) {}

void ConsoleDialogs::Tell(const QString& text)
{
    // Set before printing, so Told() reports true even for an empty text.
    told_ = true;
    std::fprintf(stderr, "col-editor: %s\n", text.toUtf8().constData());
}
