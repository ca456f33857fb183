#pragma once

#include "dialogs.h"
#include "kept_header_icons_model.h"

#include <QPointer>
#include <QString>

class QColorDialog;

// The dialogs of the platform. The colour dialog is made once, on first use, and kept, so that it
// opens again as the user left it; it lives as long as the window it was first opened for.
// A file dialog is made for each use and goes as soon as it returns: a kept one leaves its file
// name completer's list on the screen, holding the pointer and the keyboard. What the user would
// find again in a kept one, the folder and the file last chosen, is kept here and handed to the
// next dialog of the same kind.
class QtDialogs : public Dialogs {
public:
    QtDialogs() = default;
    QtDialogs(const QtDialogs&) = delete;
    QtDialogs& operator=(const QtDialogs&) = delete;
    ~QtDialogs() override;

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

    // Where a file dialog of one kind left off.
    struct FileChoice {
        QString folder;
        QString file;
    };

private:
    QPointer<QColorDialog> colourDialog_;
    FileChoice openChoice_;
    FileChoice saveChoice_;
    // The file the last save dialog gave after asking itself whether to replace it; empty when it did not ask.
    QString replaceAskedFor_;
    // The pictures of the file dialogs' list header, drawn again by each dialog made after.
    KeptHeaderIconsModel::Store fileListHeaderIcons_;
};
