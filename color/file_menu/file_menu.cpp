#include "file_menu.h"

#include "file_commands.h"
#include "flat_button.h"
#include "flat_panel.h"
#include "name_prompt.h"

#include <QKeyEvent>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <utility>

FileMenu::FileMenu(QWidget& window, FlatButton& fileTitle, QWidget& preview, FileCommands& files)
    : QObject(&window)
    , window_(window)
    , fileTitle_(fileTitle)
    , preview_(preview)
    , files_(files)
    , mfile1_(BuildFileMenu(&window))
    , mfile2_(BuildSchemeSubmenu(&window))
{
    setObjectName(QStringLiteral("FileMenu"));
    FlatButton* const title[] = {&fileTitle_};
    AddElements(title);
    AddElements(mfile1_.items);
    AddElements(mfile2_.items);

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

    mfile1_.panel->setAccessibleName(QStringLiteral("Файл"));
    mfile2_.panel->setAccessibleName(QStringLiteral("Новое"));
    for (const MenuPanel* menu : {&mfile1_, &mfile2_}) {
        menu->panel->installEventFilter(this);
        for (FlatButton* item : menu->items)
            item->installEventFilter(this);
    }
    fileTitle_.installEventFilter(this);
}

void FileMenu::AddElements(std::span<FlatButton* const> buttons)
{
    for (FlatButton* button : buttons)
        elements_.emplace(button->objectName(), button);
}

// Every handler of the tables has its button: a handler without one is a fault of the tables.
FlatButton& FileMenu::ElementOfHandler(std::string_view handler) const
{
    const auto element = elements_.find(ElementOf(handler));
    if (element == elements_.end())
        throw std::logic_error("the file menu has no element for " + std::string(handler));
    return *element->second;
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
        prompt_->stackUnder(mfile1_.panel);
        prompt_->installEventFilter(this);
        AddElements(prompt_->Buttons());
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
    FlatButton& element = ElementOfHandler(handler);
    if (handler.ends_with("Click")) {
        connect(&element, &FlatButton::clicked, this, run);
        keyTargets_.Add(handler, element);
    } else {
        connect(&element, &FlatButton::mouseMoved, this, run);
    }
}

void FileMenu::ToggleFileMenu()
{
    if (mfile1_.panel->isVisible())
        CloseMenus();
    else
        mfile1_.panel->show();
}

void FileMenu::OpenSubmenu()
{
    mfile2_.panel->show();
}

void FileMenu::CloseSubmenu()
{
    mfile2_.panel->hide();
}

// The submenu goes with the file menu: left on its own it would offer schemes beside nothing.
void FileMenu::CloseMenus()
{
    mfile2_.panel->hide();
    mfile1_.panel->hide();
}

void FileMenu::ApplyBuiltinScheme(std::string_view scheme)
{
    files_.ApplyBuiltin(scheme, [this] { CloseMenus(); });
}

void FileMenu::OpenScheme()
{
    files_.OpenChosen([this] { CloseMenus(); });
}

void FileMenu::StartSave()
{
    const bool menuWasOpen = mfile1_.panel->isVisible();
    mfile1_.panel->show();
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
    files_.AbandonSave();
}

void FileMenu::SaveScheme()
{
    files_.Save(Prompt().name(), [this] { CloseMenusAndPrompt(); });
}

// A name taken: the menus and the prompt make way for the save dialog.
void FileMenu::CloseMenusAndPrompt()
{
    CloseMenus();
    Prompt().hide();
}

void FileMenu::Exit()
{
    window_.close();
}

void FileMenu::OpenFromKeyboard()
{
    if (!mfile1_.panel->isVisible()) {
        keyboardBefore_ = window_.focusWidget();
        mfile1_.panel->show();
    }
    FocusItem(mfile1_, 0, nullptr);
}

// The items of a menu from the top, `from` moved by `step` and round the ends; the first without `from`.
void FileMenu::FocusItem(const MenuPanel& menu, int step, FlatButton* from)
{
    const std::vector<FlatButton*>& items = menu.items;
    const auto count = static_cast<std::ptrdiff_t>(items.size());
    const auto at = std::ranges::find(items, from);
    const std::ptrdiff_t index = at == items.end() ? 0 : ((at - items.begin()) + step + count) % count;
    items[static_cast<std::size_t>(index)]->setFocus(Qt::TabFocusReason);
}

bool FileMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && (watched == mfile1_.panel || watched == mfile2_.panel || watched == prompt_)) {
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
        const bool inMenu = item->parentWidget() == mfile1_.panel || item->parentWidget() == mfile2_.panel;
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
    if (&item == &fileTitle_) {
        if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space && key != Qt::Key_Down)
            return false;
        OpenFromKeyboard();
        return true;
    }
    const bool inSubmenu = item.parentWidget() == mfile2_.panel;
    const bool opensSubmenu = &item == &ElementOfHandler("FlatButton26MouseMove");
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        FocusItem(inSubmenu ? mfile2_ : mfile1_, key == Qt::Key_Down ? 1 : -1, &item);
        return true;
    case Qt::Key_Right:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!opensSubmenu)
            return key == Qt::Key_Right;
        OpenSubmenu();
        FocusItem(mfile2_, 0, nullptr);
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
    if (menu == mfile2_.panel && mfile1_.panel->isVisible()) {
        ElementOfHandler("FlatButton26MouseMove").setFocus(Qt::OtherFocusReason);
        return;
    }
    QWidget* back = &preview_;
    for (QWidget* before : {menu == prompt_ ? keyboardBeforePrompt_.data() : nullptr, keyboardBefore_.data()}) {
        if (before && before->isVisible()) {
            back = before;
            break;
        }
    }
    back->setFocus(Qt::OtherFocusReason);
}
