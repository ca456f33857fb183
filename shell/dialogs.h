#pragma once

#include "tcolor.h"

#include <QString>
#include <QUrl>

#include <optional>

class QWidget;

// What a screen reader is told of the colour dialog as it opens: which colour of which element it
// changes ("Кальк.: фон"), and the colour it starts on beside the one the element has now.
struct ColourQuestion {
    QString subject;
    QString start;
};

// The modal dialogs and the shell's "open" action. The windows receive one of these, so tests
// drive the real windows with scripted answers.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // The colour dialog, opened on `current`; nothing when cancelled.
    virtual std::optional<TColor> PickColour(QWidget* parent, TColor current, const ColourQuestion& question) = 0;
    // File dialogs offering schemes first and all files beside, each opened in the folder of its
    // last chosen file and offering that file; nothing when cancelled.
    virtual std::optional<QString> OpenFileName(QWidget* parent) = 0;
    virtual std::optional<QString> SaveFileName(QWidget* parent) = 0;
    // The next file dialogs start in the folder of `path`, the open dialog offering the file itself,
    // as if it had been chosen there; an absolute path. Nothing changes where the folder is missing.
    virtual void StartFileDialogsAt(const QString& path) = 0;
    // A message box with an "OK" button.
    virtual void Message(QWidget* parent, const QString& text) = 0;
    enum class Answer { Cancel, Yes, No };
    // A question with "Да" and "Нет". Esc and closing the box give neither: Cancel.
    virtual Answer Confirm(QWidget* parent, const QString& text) = 0;
    // Whether the file at `path`, just given by the save dialog, may be replaced: a question with
    // "Да" and "Нет", the default (Enter), since "Да" loses the file; Esc and closing the box give
    // neither: Cancel. Yes, without a question, where the save dialog asked already.
    virtual Answer ConfirmReplace(QWidget* parent, const QString& text, const QString& path) = 0;
    // A question with "Да" (the default, Enter), "Нет" and "Отмена"; Esc and closing the box cancel.
    virtual Answer YesNoCancel(QWidget* parent, const QString& text) = 0;
    // The error box: captioned with the application's title, an error icon and an "OK" button.
    virtual void Error(QWidget* parent, const QString& text) = 0;
    // Hands an address to the desktop; the result is neither awaited nor looked at.
    virtual void OpenUrl(const QUrl& url) = 0;
};
