#include "file_menu.h"

#include "apply_scheme.h"
#include "builtin_schemes.h"
#include "capture_scheme.h"
#include "command_guard.h"
#include "dialogs.h"
#include "file_menu_panels.h"
#include "file_name.h"
#include "flat_button.h"
#include "flat_panel.h"
#include "name_prompt.h"
#include "open_scheme.h"
#include "scheme_name.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>

#include <algorithm>
#include <array>
#include <optional>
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

    mfile1_->setAccessibleName(QStringLiteral("Файл"));
    mfile2_->setAccessibleName(QStringLiteral("Новое"));
    for (FlatPanel* menu : {mfile1_, mfile2_}) {
        menu->installEventFilter(this);
        for (FlatButton* item : menu->findChildren<FlatButton*>())
            item->installEventFilter(this);
    }
    window_.findChild<FlatButton*>(ElementOf("FlatButton25Click"))->installEventFilter(this);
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
        prompt_->installEventFilter(this);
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
    if (handler.ends_with("Click")) {
        connect(element, &FlatButton::clicked, this, run);
        keyTargets_.Add(handler, *element);
    } else {
        connect(element, &FlatButton::mouseMoved, this, run);
    }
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
        emit schemeLoaded(QStringLiteral("Схема ") + QString::fromUtf8(scheme));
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
        emit schemeLoaded(QStringLiteral("Открыт файл ") + QFileInfo(ShownName(fileName)).fileName());
}

void FileMenu::StartSave()
{
    const bool menuWasOpen = mfile1_->isVisible();
    mfile1_->show();
    ShowNamePrompt();
    menuOpenedForPrompt_ = !menuWasOpen;
}

// The name is offered selected: typing replaces it, an arrow key keeps it.
void FileMenu::ShowNamePrompt()
{
    NamePrompt& prompt = Prompt();
    if (!prompt.isVisible() || !prompt.isAncestorOf(window_.focusWidget()))
        keyboardBeforePrompt_ = window_.focusWidget();
    menuOpenedForPrompt_ = false;
    prompt.show();
    prompt.setFocus();
    prompt.SelectName();
}

void FileMenu::HideNamePrompt()
{
    Prompt().hide();
    if (std::exchange(menuOpenedForPrompt_, false))
        CloseMenus();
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
        const std::string notice = WriteSchemeFile(*path, save_);
        written = true;
        // Saved all the same: the colours are in the file, only its name may not outlast a power loss.
        if (!notice.empty())
            dialogs_.Message(&window_, QString::fromStdString(notice));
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
        const QString shownPath = ShownName(path);
        if (!QFileInfo(shownPath).isFile()
            || dialogs_.ConfirmReplace(&window_, ReplaceQuestion(shownPath), shownPath) == Dialogs::Answer::Yes)
            return path;
    }
}

void FileMenu::Exit()
{
    window_.close();
}

void FileMenu::OpenFromKeyboard()
{
    if (!mfile1_->isVisible()) {
        keyboardBefore_ = window_.focusWidget();
        mfile1_->show();
    }
    FocusItem(*mfile1_, 0, nullptr);
}

// The items of a menu from the top, `from` moved by `step` and round the ends; the first without `from`.
void FileMenu::FocusItem(FlatPanel& menu, int step, FlatButton* from)
{
    QList<FlatButton*> items = menu.findChildren<FlatButton*>();
    std::ranges::sort(items, {}, [](const FlatButton* item) { return item->y(); });
    const auto count = static_cast<std::ptrdiff_t>(items.size());
    const auto at = std::ranges::find(items, from);
    const std::ptrdiff_t index = at == items.end() ? 0 : ((at - items.begin()) + step + count) % count;
    items[static_cast<std::size_t>(index)]->setFocus(Qt::TabFocusReason);
}

bool FileMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && (watched == mfile1_ || watched == mfile2_ || watched == prompt_)) {
        ReturnKeyboard(watched);
        return false;
    }
    auto* item = qobject_cast<FlatButton*>(watched);
    if (!item || (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride))
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    // In a menu Esc closes one level, not the window's Esc that closes both menus and the chooser.
    if (event->type() == QEvent::ShortcutOverride) {
        const bool inMenu = item->parentWidget() == mfile1_ || item->parentWidget() == mfile2_;
        if (key->key() != Qt::Key_Escape || !inMenu)
            return false;
        event->accept();
        return true;
    }
    return MenuKey(*item, key->key());
}

bool FileMenu::MenuKey(FlatButton& item, int key)
{
    // "Файл" with the keyboard on it: Enter, Space or Down go into the menu.
    if (item.objectName() == ElementOf("FlatButton25Click")) {
        if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space && key != Qt::Key_Down)
            return false;
        OpenFromKeyboard();
        return true;
    }
    const bool inSubmenu = item.parentWidget() == mfile2_;
    const bool opensSubmenu = item.objectName() == ElementOf("FlatButton26MouseMove");
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        FocusItem(inSubmenu ? *mfile2_ : *mfile1_, key == Qt::Key_Down ? 1 : -1, &item);
        return true;
    case Qt::Key_Right:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!opensSubmenu)
            return key == Qt::Key_Right;
        OpenSubmenu();
        FocusItem(*mfile2_, 0, nullptr);
        return true;
    case Qt::Key_Left:
        if (inSubmenu)
            CloseSubmenu();
        return true;
    case Qt::Key_Escape:
        if (inSubmenu)
            CloseSubmenu();
        else
            CloseMenus();
        return true;
    default:
        return false;
    }
}

// The keyboard leaves a menu or the prompt that closes: from the submenu to "Новое    >>", from the
// prompt and the file menu to where it was before.
void FileMenu::ReturnKeyboard(QObject* hiddenMenu)
{
    auto* menu = qobject_cast<QWidget*>(hiddenMenu);
    QWidget* focus = window_.focusWidget();
    if (!menu || !focus || !menu->isAncestorOf(focus))
        return;
    if (menu == mfile2_ && mfile1_->isVisible()) {
        window_.findChild<FlatButton*>(ElementOf("FlatButton26MouseMove"))->setFocus(Qt::OtherFocusReason);
        return;
    }
    QWidget* back = window_.findChild<QWidget*>(QStringLiteral("preview"));
    for (QWidget* before : {menu == prompt_ ? keyboardBeforePrompt_.data() : nullptr, keyboardBefore_.data()}) {
        if (before && before->isVisible()) {
            back = before;
            break;
        }
    }
    if (back)
        back->setFocus(Qt::OtherFocusReason);
}
