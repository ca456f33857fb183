#pragma once

#include "dialogs.h"

// The dialogs of a command that runs without a window on the screen: what a box would show goes
// to standard error, and nothing is chosen or confirmed.
class ConsoleDialogs : public Dialogs {
public:
    // Whether a message or an error was told.
    bool Told() const { return told_; }

    std::optional<TColor> PickColour(QWidget* parent, TColor current, const ColourQuestion& question) override;
    std::optional<QString> OpenFileName(QWidget* parent) override;
    std::optional<QString> SaveFileName(QWidget* parent) override;
    void StartFileDialogsAt(const QString& path) override;
    void Message(QWidget* parent, const QString& text) override;
    Answer Confirm(QWidget* parent, const QString& text) override;
    Answer ConfirmReplace(QWidget* parent, const QString& text, const QString& path) override;
    Answer YesNoCancel(QWidget* parent, const QString& text) override;
    void Error(QWidget* parent, const QString& text) override;
    void OpenUrl(const QUrl& url) override;

private:
    void Tell(const QString& text);

    bool told_ = false;
};
