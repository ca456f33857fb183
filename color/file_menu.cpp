#include "file_menu.h"

#include "apply_scheme.h"
#include "builtin_schemes.h"
#include "capture_scheme.h"
#include "command_guard.h"
#include "dialogs.h"
#include "file_menu_panels.h"
#include "flat_button.h"
#include "flat_panel.h"
#include "name_prompt.h"
#include "open_scheme.h"
#include "scheme_name.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <optional>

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
    Q_ASSERT(row != kRefusals.end());
    const QString message = QString::fromUtf16(row->message) + QDir::toNativeSeparators(path);
    if (result != OpenResult::NotAScheme)
        return message;
    return message + u'\n' + QString::fromStdString(ExplainNotAScheme(cause));
}

QString ReplaceQuestion(const QString& path)
{
    return QStringLiteral("Файл «%1» уже существует. Заменить его?").arg(QDir::toNativeSeparators(path));
}

// Paths go to the file routines in the system's own encoding of file names.
std::string ToFileName(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// A name whose bytes are no text in that encoding shows them as replacement characters.
QString ShownName(const std::string& fileName)
{
    return QFile::decodeName(QByteArray::fromStdString(fileName));
}

} // namespace

FileMenu::FileMenu(QWidget& window, PreviewModel& model, Dialogs& dialogs, CommandRunner runCommand)
    : QObject(&window)
    , window_(window)
    , model_(model)
    , dialogs_(dialogs)
    , runCommand_(std::move(runCommand))
    , mfile1_(BuildFileMenu(&window))
    , mfile2_(BuildSchemeSubmenu(&window))
{
    setObjectName(QStringLiteral("FileMenu"));

    static constexpr std::array kHandlers{
        HandlerRow{"FlatButton25Click", &FileMenu::ToggleFileMenu},
        HandlerRow{"FlatButton25MouseMove", &FileMenu::CloseSubmenu},
        HandlerRow{"FlatButton26MouseMove", &FileMenu::OpenSubmenu},
        HandlerRow{"FlatButton32Click", &FileMenu::OpenScheme},
        HandlerRow{"FlatButton32MouseMove", &FileMenu::CloseSubmenu},
        HandlerRow{"FlatButton34Click", &FileMenu::ShowNamePrompt},
        HandlerRow{"FlatButton34MouseMove", &FileMenu::CloseSubmenu},
        HandlerRow{"FlatButton33Click", &FileMenu::Exit},
        HandlerRow{"FlatButton33MouseMove", &FileMenu::CloseSubmenu},
    };
    BindAll(kHandlers);
    for (const SchemeItem& item : SchemeItems())
        Bind(item.click, [this, scheme = item.scheme] { ApplyBuiltinScheme(scheme); });
}

void FileMenu::BindAll(std::span<const HandlerRow> handlers)
{
    for (const HandlerRow& row : handlers)
        Bind(row.name, [this, run = row.run] { (this->*run)(); });
}

// Made when "Сохранить" first asks for it, which spares the start-up its edit and buttons. It lies
// under the menus, so that they drop over it too: it stays open beside them.
NamePrompt& FileMenu::Prompt()
{
    if (!prompt_) {
        prompt_ = new NamePrompt(&window_);
        prompt_->stackUnder(mfile1_);
        static constexpr std::array kPromptHandlers{
            HandlerRow{"FlatButton38Click", &FileMenu::SaveScheme},
            HandlerRow{"FlatButton39Click", &FileMenu::HideNamePrompt},
        };
        BindAll(kPromptHandlers);
    }
    return *prompt_;
}

void FileMenu::Bind(std::string_view handler, const std::function<void()>& run)
{
    auto* element = window_.findChild<FlatButton*>(ElementOf(handler));
    Q_ASSERT(element);
    if (handler.ends_with("Click"))
        connect(element, &FlatButton::clicked, this, run);
    else
        connect(element, &FlatButton::mouseMoved, this, run);
}

void FileMenu::RunCommand(const std::function<void()>& command)
{
    runCommand_(command);
}

void FileMenu::ToggleFileMenu()
{
    if (mfile1_->isVisible())
        CloseMenus();
    else
        mfile1_->show();
}

void FileMenu::OpenSubmenu()
{
    mfile2_->show();
}

void FileMenu::CloseSubmenu()
{
    mfile2_->hide();
}

// The submenu goes with the file menu: left on its own it would offer schemes beside nothing.
void FileMenu::CloseMenus()
{
    mfile2_->hide();
    mfile1_->hide();
}

void FileMenu::ApplyBuiltinScheme(std::string_view scheme)
{
    RunCommand([this, scheme] {
        ApplyScheme(model_, FindBuiltinScheme(scheme).text, kBuiltinFirstDataLine);
        emit schemeLoaded();
        CloseMenus();
    });
}

// An error ends the command before the menu closes: it stays open for another try.
void FileMenu::OpenScheme()
{
    RunCommand([this] {
        if (const std::optional<QString> path = dialogs_.OpenFileName(&window_))
            OpenFile(ToFileName(*path));
        CloseMenus();
    });
}

void FileMenu::OpenFile(const std::string& fileName)
{
    NotASchemeCause cause;
    if (const OpenResult result = OpenSchemeFile(model_, col_, fileName, &cause); result != OpenResult::Applied)
        dialogs_.Error(&window_, ErrorBoxText(RefusalMessage(result, ShownName(fileName), cause)));
    else
        emit schemeLoaded();
}

void FileMenu::StartSave()
{
    mfile1_->show();
    ShowNamePrompt();
}

void FileMenu::ShowNamePrompt()
{
    Prompt().show();
    Prompt().setFocus();
}

void FileMenu::HideNamePrompt()
{
    Prompt().hide();
    emit saveEnded(false);
}

void FileMenu::SaveScheme()
{
    std::optional<bool> written;  // set once the name is taken
    RunCommand([this, &written] {
        save_.clear();
        const SchemeNameVerdict verdict = JudgeSchemeName(Prompt().name().toStdString());
        if (!verdict.refusal.empty()) {
            dialogs_.Message(&window_, QString::fromStdString(verdict.refusal));
            return;
        }
        save_ = CaptureScheme(model_, verdict.bytes);
        CloseMenus();
        Prompt().hide();
        written = false;

        const std::optional<std::string> path = AskSavePath();
        if (!path)
            return;
        WriteSchemeFile(*path, save_);
        written = true;
    });
    if (written)
        emit saveEnded(*written);
}

// As desktop save dialogs do: anything but "Да" to replacing a file goes back to the dialog, which
// offers the name chosen in it again.
std::optional<std::string> FileMenu::AskSavePath()
{
    for (;;) {
        const std::optional<QString> chosen = dialogs_.SaveFileName(&window_);
        if (!chosen)
            return std::nullopt;
        std::string path = SchemeFilePath(ToFileName(*chosen));
        const QString shownPath = QFile::decodeName(QByteArray::fromStdString(path));
        if (!QFileInfo(shownPath).isFile() || dialogs_.Confirm(&window_, ReplaceQuestion(shownPath)) == Dialogs::Answer::Yes)
            return path;
    }
}

void FileMenu::Exit()
{
    window_.close();
}
