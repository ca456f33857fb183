#include "qt_dialogs.h"

#include "from_tcolor.h"
#include "kept_header_icons_model.h"
#include "program_identity.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include <array>

namespace {

constexpr int kCustomColourCount = 16;
using CustomColours = std::array<QColor, kCustomColourCount>;

CustomColours SavedCustomColours()
{
    CustomColours colours;
    for (int i = 0; i < kCustomColourCount; ++i)
        colours[i] = QColorDialog::customColor(i);
    return colours;
}

void RestoreCustomColours(const CustomColours& colours)
{
    for (int i = 0; i < kCustomColourCount; ++i)
        QColorDialog::setCustomColor(i, colours[i]);
}

TColor ToTColor(const QColor& colour)
{
    return ComposeColor(colour.red(), colour.green(), colour.blue());
}

// A dialog of its own for each use, opened where the last one of its kind left off.
std::optional<QString> AskFileName(QWidget* parent, QFileDialog::AcceptMode mode, QtDialogs::FileChoice& last,
                                   KeptHeaderIconsModel::Store& headerIcons)
{
    QFileDialog dialog(parent);
    dialog.setProxyModel(new KeptHeaderIconsModel(headerIcons));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("*.col"));
    // The current folder at first, not the one Qt remembers from an earlier run.
    dialog.setDirectory(last.folder.isEmpty() ? QDir::currentPath() : last.folder);
    if (!last.file.isEmpty())
        dialog.selectFile(last.file);
    // Saving replaces a file of the same name without a question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, mode == QFileDialog::AcceptSave);

    const bool accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    last.folder = dialog.directory().absolutePath();
    if (!accepted)
        return std::nullopt;
    last.file = dialog.selectedFiles().constFirst();
    return last.file;
}

} // namespace

// A dialog made for a window that is gone went with it.
QtDialogs::~QtDialogs()
{
    delete colourDialog_;
}

std::optional<TColor> QtDialogs::PickColour(QWidget* parent, TColor current, const ColourQuestion& question)
{
    if (!colourDialog_) {
        colourDialog_ = new QColorDialog(parent);
        // Qt's own dialog: the custom colours must be the ones this program keeps and restores.
        colourDialog_->setOption(QColorDialog::DontUseNativeDialog);
        // Qt remembers custom colours across runs in its own settings; this program starts without any.
        CustomColours unset;
        unset.fill(Qt::white);
        RestoreCustomColours(unset);
    }
    const CustomColours before = SavedCustomColours();
    colourDialog_->setCurrentColor(FromTColor(current));
    // Heard as the dialog opens; its title stays the platform's.
    colourDialog_->setAccessibleName(question.subject);
    colourDialog_->setAccessibleDescription(question.start);
    if (colourDialog_->exec() != QDialog::Accepted) {
        RestoreCustomColours(before);
        return std::nullopt;
    }
    return ToTColor(colourDialog_->selectedColor());
}

std::optional<QString> QtDialogs::OpenFileName(QWidget* parent)
{
    return AskFileName(parent, QFileDialog::AcceptOpen, openChoice_, fileListHeaderIcons_);
}

std::optional<QString> QtDialogs::SaveFileName(QWidget* parent)
{
    return AskFileName(parent, QFileDialog::AcceptSave, saveChoice_, fileListHeaderIcons_);
}

// The save dialog offers no name: one saved before may lie in another folder, and offering it
// would take the dialog there.
void QtDialogs::StartFileDialogsAt(const QString& path)
{
    const QFileInfo file(path);
    if (!file.absoluteDir().exists())
        return;
    openChoice_ = {file.absolutePath(), file.absoluteFilePath()};
    saveChoice_ = {file.absolutePath(), QString()};
}

void QtDialogs::Message(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, kProgramTitle, text, QMessageBox::Ok, parent);
    box.exec();
}

namespace {

Dialogs::Answer AnswerOf(int button)
{
    switch (button) {
    case QMessageBox::Yes: return Dialogs::Answer::Yes;
    case QMessageBox::No: return Dialogs::Answer::No;
    default: return Dialogs::Answer::Cancel;
    }
}

} // namespace

// Qt takes "Нет" for Esc and the window's close. Here they press a button nobody sees, so that
// putting the box away is no answer.
Dialogs::Answer QtDialogs::Confirm(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Question, kProgramTitle, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    QPushButton* putAway = box.addButton(QMessageBox::Cancel);
    putAway->hide();
    box.setEscapeButton(putAway);
    return AnswerOf(box.exec());
}

Dialogs::Answer QtDialogs::YesNoCancel(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Question, kProgramTitle, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    return AnswerOf(box.exec());
}

void QtDialogs::Error(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, kProgramTitle, text, QMessageBox::Ok, parent);
    box.exec();
}

void QtDialogs::OpenUrl(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}
