#include "qt_dialogs.h"

#include "from_tcolor.h"
#include "program_identity.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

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

QFileDialog* MakeSchemeFileDialog(QWidget* parent, QFileDialog::AcceptMode mode)
{
    auto* dialog = new QFileDialog(parent);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog->setNameFilter(QStringLiteral("*.col"));
    // The current folder, not the one Qt remembers from an earlier run.
    dialog->setDirectory(QDir::currentPath());
    // Saving replaces a file of the same name without a question.
    dialog->setOption(QFileDialog::DontConfirmOverwrite, mode == QFileDialog::AcceptSave);
    return dialog;
}

// The dialog keeps the last chosen file and offers it again.
std::optional<QString> AskFileName(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    dialog.selectFile(chosen);
    return chosen;
}

} // namespace

// A dialog made for a window that is gone went with it.
QtDialogs::~QtDialogs()
{
    delete colourDialog_;
    delete openDialog_;
    delete saveDialog_;
}

std::optional<TColor> QtDialogs::PickColour(QWidget* parent, TColor current)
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
    if (colourDialog_->exec() != QDialog::Accepted) {
        RestoreCustomColours(before);
        return std::nullopt;
    }
    return ToTColor(colourDialog_->selectedColor());
}

std::optional<QString> QtDialogs::OpenFileName(QWidget* parent)
{
    if (!openDialog_)
        openDialog_ = MakeSchemeFileDialog(parent, QFileDialog::AcceptOpen);
    return AskFileName(*openDialog_);
}

std::optional<QString> QtDialogs::SaveFileName(QWidget* parent)
{
    if (!saveDialog_)
        saveDialog_ = MakeSchemeFileDialog(parent, QFileDialog::AcceptSave);
    return AskFileName(*saveDialog_);
}

void QtDialogs::Message(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, kProgramTitle, text, QMessageBox::Ok, parent);
    box.exec();
}

bool QtDialogs::Confirm(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Question, kProgramTitle, text, QMessageBox::Yes | QMessageBox::No, parent);
    return box.exec() == QMessageBox::Yes;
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
