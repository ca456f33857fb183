#pragma once

#include "dialogs.h"

#include <QPointer>

class QColorDialog;
class QFileDialog;

// The dialogs of the platform. Each modal dialog is made once, on first use, and kept, so that
// it opens again as the user left it; it lives as long as the window it was first opened for.
class QtDialogs : public Dialogs {
public:
    QtDialogs() = default;
    QtDialogs(const QtDialogs&) = delete;
    QtDialogs& operator=(const QtDialogs&) = delete;
    ~QtDialogs() override;

    std::optional<TColor> PickColour(QWidget* parent, TColor current) override;
    std::optional<QString> OpenFileName(QWidget* parent) override;
    std::optional<QString> SaveFileName(QWidget* parent) override;
    void Message(QWidget* parent, const QString& text) override;
    bool Confirm(QWidget* parent, const QString& text) override;
    void Error(QWidget* parent, const QString& text) override;
    void OpenUrl(const QUrl& url) override;

private:
    QPointer<QColorDialog> colourDialog_;
    QPointer<QFileDialog> openDialog_;
    QPointer<QFileDialog> saveDialog_;
};
