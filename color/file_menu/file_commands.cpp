#include "file_commands.h"

#include "apply_scheme.h"
#include "builtin_schemes.h"
#include "capture_scheme.h"
#include "dialogs.h"
#include "dropped_file.h"
#include "file_name.h"
#include "open_scheme.h"
#include "scheme_name.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace {

// What the user is told of a file that was not applied, without an error.
struct RefusalRow {
    OpenResult result;
    const char16_t* message;
};
constexpr std::array kRefusals{
    RefusalRow{OpenResult::NotAScheme, u"Файл не содержит цветовой схемы: "},
    RefusalRow{OpenResult::NotARegularFile, u"Это не обычный файл, цветовой схемы в нём нет: "},
    RefusalRow{OpenResult::TooLarge, u"Файл слишком велик для цветовой схемы: "},
};

// A text without a scheme is told with its likely cause on the next line.
QString RefusalMessage(OpenResult result, const QString& path, const NotASchemeCause& cause)
{
    const auto row = std::ranges::find(kRefusals, result, &RefusalRow::result);
    if (row == kRefusals.end())
        throw std::logic_error("no refusal message for an open that was not refused");
    const QString message = QString::fromUtf16(row->message) + QDir::toNativeSeparators(path);
    if (result != OpenResult::NotAScheme)
        return message;
    return message + u'\n' + QString::fromStdString(ExplainNotAScheme(cause));
}

QString ReplaceQuestion(const QString& path)
{
    return QStringLiteral("Файл «%1» уже существует. Заменить его?").arg(QDir::toNativeSeparators(path));
}

} // namespace

FileCommands::FileCommands(QWidget& window, PreviewModel& model, Dialogs& dialogs, CommandRunner runCommand)
    : QObject(&window)
    , window_(window)
    , model_(model)
    , dialogs_(dialogs)
    , runCommand_(std::move(runCommand))
{
    setObjectName(QStringLiteral("FileCommands"));
}

// An error ends the command before the menu closes: it stays open for another try.
void FileCommands::OpenChosen(const std::function<void()>& menusDone)
{
    runCommand_([this, &menusDone] {
        if (const std::optional<QString> path = dialogs_.OpenFileName(&window_))
            OpenFile(ToFileName(*path));
        menusDone();
    });
}

void FileCommands::ApplyBuiltin(std::string_view scheme, const std::function<void()>& menusDone)
{
    runCommand_([this, scheme, &menusDone] {
        ApplyScheme(model_, FindBuiltinScheme(scheme).text, kBuiltinFirstDataLine);
        emit schemeLoaded(QStringLiteral("Схема ") + QString::fromUtf8(scheme));
        menusDone();
    });
}

void FileCommands::OpenFile(const std::string& fileName)
{
    NotASchemeCause cause;
    if (const OpenResult result = OpenSchemeFile(model_, col_, fileName, &cause); result != OpenResult::Applied)
        dialogs_.Error(&window_, ErrorBoxText(RefusalMessage(result, ShownName(fileName), cause)));
    else
        emit schemeLoaded(QStringLiteral("Открыт файл ") + QFileInfo(ShownName(fileName)).fileName());
}

void FileCommands::Save(const QString& name, const std::function<void()>& menusDone)
{
    std::optional<bool> written;  // set once the name is taken
    runCommand_([this, &name, &menusDone, &written] {
        save_.clear();
        const SchemeNameVerdict verdict = JudgeSchemeName(name.toStdString());
        if (!verdict.refusal.empty()) {
            dialogs_.Message(&window_, QString::fromStdString(verdict.refusal));
            return;
        }
        save_ = CaptureScheme(model_, verdict.bytes);
        menusDone();
        written = false;

        const std::optional<std::string> path = AskSavePath();
        if (!path)
            return;
        const std::string notice = WriteSchemeFile(*path, save_);
        written = true;
        // Saved all the same: the colours are in the file, only its name may not outlast a power loss.
        if (!notice.empty())
            dialogs_.Message(&window_, QString::fromStdString(notice));
    });
    if (written)
        emit saveEnded(*written);
}

void FileCommands::AbandonSave()
{
    emit saveEnded(false);
}

// As desktop save dialogs do: anything but "Да" to replacing a file goes back to the dialog, which
// offers the name chosen in it again.
std::optional<std::string> FileCommands::AskSavePath()
{
    for (;;) {
        const std::optional<QString> chosen = dialogs_.SaveFileName(&window_);
        if (!chosen)
            return std::nullopt;
        std::string path = SchemeFilePath(ToFileName(*chosen));
        const QString shownPath = ShownName(path);
        if (!QFileInfo(shownPath).isFile()
            || dialogs_.ConfirmReplace(&window_, ReplaceQuestion(shownPath), shownPath) == Dialogs::Answer::Yes)
            return path;
    }
}

void FileCommands::OpenDropped(const std::optional<std::string>& fileName)
{
    if (fileName)
        runCommand_([this, &fileName] { OpenFile(*fileName); });
    else
        dialogs_.Message(&window_, RefusedDropMessage());
}

void FileCommands::OpenStartFile(const std::string& name)
{
    std::error_code noCurrentFolder;
    std::filesystem::path path = std::filesystem::absolute(name, noCurrentFolder).lexically_normal();
    if (noCurrentFolder)
        path = name;
    dialogs_.StartFileDialogsAt(ShownName(path.native()));
    runCommand_([this, &path] { OpenFile(path.native()); });
}
