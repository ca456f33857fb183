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

// A box's text with a place to break after each "/" and within every long run without a space:
// a message box breaks lines only there, and a long path would make it wider than the screen.
QString Wrappable(const QString& text)
{
    constexpr int kLongestRun = 40;
    constexpr QChar kBreak(0x200B);  // zero width space
    QString wrappable;
    int run = 0;
    for (const QChar c : text) {
        wrappable += c;
        run = c.isSpace() ? 0 : run + 1;
        if (c == u'/' || run >= kLongestRun) {
            wrappable += kBreak;
            run = 0;
        }
    }
    return wrappable;
}

TColor ToTColor(const QColor& colour)
{
    return ComposeColor(colour.red(), colour.green(), colour.blue());
}

// The desktop portal's dialog asks itself before it gives a file that exists, told not to or not;
// Qt's own dialog and GTK's do as they are told. Which dialog answered shows in who answered:
// a dialog of another toolkit or process accepts through the helper that stands for it.
class FileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    bool AskedBeforeReplacing() const { return askedBeforeReplacing_; }

protected:
    void accept() override
    {
        const QObject* helper = sender();
        askedBeforeReplacing_ = helper != nullptr && helper->inherits("QXdgDesktopPortalFileDialog");
        QFileDialog::accept();
    }

private:
    bool askedBeforeReplacing_ = false;
};

struct FileDialogKind {
    QFileDialog::AcceptMode mode;
    QFileDialog::FileMode files;
    const char16_t* title;
};
constexpr FileDialogKind kOpenDialog{QFileDialog::AcceptOpen, QFileDialog::ExistingFile, u"Открыть"};
constexpr FileDialogKind kSaveDialog{QFileDialog::AcceptSave, QFileDialog::AnyFile, u"Сохранить как"};

// The answer of a file dialog, and whether it asked before giving a file that exists.
struct FileAnswer {
    std::optional<QString> path;
    bool askedBeforeReplacing = false;
};

// A dialog of its own for each use, opened where the last one of its kind left off. The folder is
// kept from the file chosen, not from the dialog: the portal's never tells where it was left.
FileAnswer AskFileName(QWidget* parent, const FileDialogKind& kind, QtDialogs::FileChoice& last,
                       KeptHeaderIconsModel::Store& headerIcons)
{
    FileDialog dialog(parent);
    dialog.setProxyModel(new KeptHeaderIconsModel(headerIcons));
    // Set, not left to Qt: only Qt's own dialog names itself, GTK's and the portal's show the title given.
    dialog.setWindowTitle(QString::fromUtf16(kind.title));
    dialog.setAcceptMode(kind.mode);
    dialog.setFileMode(kind.files);
    // A bare pattern the portal drops; described, every dialog shows it.
    dialog.setNameFilters({QStringLiteral("Цветовые схемы (*.col)"), QStringLiteral("Все файлы (*)")});
    // The current folder at first, not the one Qt remembers from an earlier run.
    dialog.setDirectory(last.folder.isEmpty() ? QDir::currentPath() : last.folder);
    if (!last.file.isEmpty())
        dialog.selectFile(last.file);
    // The editor asks before replacing a file, once, about the file it writes.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, kind.mode == QFileDialog::AcceptSave);

    const bool accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    if (!accepted) {
        last.folder = dialog.directory().absolutePath();
        return {};
    }
    last.file = dialog.selectedFiles().constFirst();
    last.folder = QFileInfo(last.file).absolutePath();
    return {last.file, dialog.AskedBeforeReplacing()};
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
    return AskFileName(parent, kOpenDialog, openChoice_, fileListHeaderIcons_).path;
}

std::optional<QString> QtDialogs::SaveFileName(QWidget* parent)
{
    const FileAnswer answer = AskFileName(parent, kSaveDialog, saveChoice_, fileListHeaderIcons_);
    replaceAskedFor_ = answer.askedBeforeReplacing ? answer.path.value_or(QString()) : QString();
    return answer.path;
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
    QMessageBox box(QMessageBox::NoIcon, kProgramTitle, Wrappable(text), QMessageBox::Ok, parent);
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

// "Да" and "Нет". Qt takes "Нет" for Esc and the window's close. Here they press a button nobody
// sees, so that putting the box away is no answer.
Dialogs::Answer AskYesOrNo(QWidget* parent, const QString& text, QMessageBox::StandardButton byDefault)
{
    QMessageBox box(QMessageBox::Question, kProgramTitle, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(byDefault);
    QPushButton* putAway = box.addButton(QMessageBox::Cancel);
    putAway->hide();
    box.setEscapeButton(putAway);
    return AnswerOf(box.exec());
}

} // namespace

Dialogs::Answer QtDialogs::Confirm(QWidget* parent, const QString& text)
{
    return AskYesOrNo(parent, text, QMessageBox::Yes);
}

// The same file once more would be a second question about it.
Dialogs::Answer QtDialogs::ConfirmReplace(QWidget* parent, const QString& text, const QString& path)
{
    if (!replaceAskedFor_.isEmpty() && QFileInfo(replaceAskedFor_) == QFileInfo(path))
        return Answer::Yes;
    return AskYesOrNo(parent, text, QMessageBox::No);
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
    QMessageBox box(QMessageBox::Critical, kProgramTitle, Wrappable(text), QMessageBox::Ok, parent);
    box.exec();
}

void QtDialogs::OpenUrl(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}
