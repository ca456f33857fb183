#include "name_prompt.h"

#include "flat_button.h"
#include "flat_edit.h"
#include "from_tcolor.h"
#include "key_bindings.h"
#include "palette_colour.h"
#include "shell_button_colours.h"
#include "shell_colours.h"
#include "window_font.h"

#include <QKeyEvent>
#include <QLabel>

#include <array>

namespace {

constexpr QRect kPromptBounds(72, 48, 201, 41);
constexpr QPoint kLabelPosition(8, 2);
constexpr QRect kEditBounds(8, 16, 137, 19);

struct ButtonRow {
    const char* name;
    const char* caption;
    QRect bounds;
};

constexpr std::array kButtons{
    ButtonRow{"FlatButton38", "OK", {152, 16, 25, 19}},
    ButtonRow{"FlatButton39", "X", {184, 0, 17, 17}},
};

} // namespace

NamePrompt::NamePrompt(QWidget* window)
    : FlatPanel(window)
    , edit_(new FlatEdit(this))
{
    setObjectName(QStringLiteral("mfile3"));
    setGeometry(kPromptBounds);
    setColor(FromTColor(kShellBlue));
    setColorHighLight(FromTColor(kSkyBlue));
    setColorShadow(FromTColor(kSkyBlue));
    setFont(WindowFont(kEightPointPixels, true));
    SetPaletteColour(*this, QPalette::WindowText, Qt::white);

    auto* label = new QLabel(QStringLiteral("Введите имя палитры:"), this);
    label->setObjectName(QStringLiteral("Label68"));
    label->move(kLabelPosition);
    label->adjustSize();
    setAccessibleName(label->text());

    edit_->setObjectName(QStringLiteral("FlatEdit1"));
    edit_->setGeometry(kEditBounds);
    edit_->setColor(FromTColor(kShellBlue));
    edit_->setColorFocused(FromTColor(kShellBlue));
    edit_->setColorBorder(FromTColor(kSkyBlue));
    edit_->setFontColor(Qt::white);
    edit_->setAccessibleName(label->text());
    // Focusing the prompt puts the caret into the name.
    setFocusProxy(edit_);
    edit_->installEventFilter(this);

    for (const ButtonRow& row : kButtons) {
        auto* button = new FlatButton(QString::fromUtf8(row.caption), this);
        button->setObjectName(QString::fromLatin1(row.name));
        button->setGeometry(row.bounds);
        button->setColours(kShellButtonColours);
    }
    hide();
}

QString NamePrompt::name() const
{
    return edit_->text();
}

// Claiming a key in its shortcut override keeps the window's shortcut of the same key from firing.
bool NamePrompt::eventFilter(QObject* watched, QEvent* event)
{
    const bool override = event->type() == QEvent::ShortcutOverride;
    if (watched != edit_ || !(override || event->type() == QEvent::KeyPress))
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (const KeyBinding* own = FindKeyBinding(key, KeyScope::NamePrompt); own && isVisible()) {
        event->accept();
        if (!override)
            RunKeyCommand(own->command);
        return true;
    }
    if (override && (FindKeyBinding(key, KeyScope::Window) || FindKeyBinding(key, KeyScope::Program))) {
        // Whatever the edit would claim for itself, the window's other keys stay the window's.
        event->ignore();
        return true;
    }
    return false;
}

void NamePrompt::RunKeyCommand(std::string_view command)
{
    if (IsClickCommand(command)) {
        ClickElementOf(*this, command);
    } else if (command == "UndoTyping") {
        edit_->undo();
    } else {
        Q_ASSERT(command == "RedoTyping");
        edit_->redo();
    }
}

// Qt leaves the keyboard with a hidden edit when nothing else takes it: typing would go on
// changing a name nobody sees.
void NamePrompt::hideEvent(QHideEvent* event)
{
    edit_->clearFocus();
    FlatPanel::hideEvent(event);
}
