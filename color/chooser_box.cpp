/*
 * Builds one chooser group box from a row of the table: the question label, a panel holding a flat
 * button per option, and a close button, all hidden until shown. Each button's click is sent on as
 * buttonClicked with the button's name. Each button is also filtered, so Tab, Backtab and the
 * arrows move focus only around buttons_. An accessibility factory, installed once, makes every
 * box read as a named grouping.
 */
#include "chooser_box.h"

#include "chooser_table.h"
#include "desktop_colours.h"
#include "flat_button.h"
#include "flat_panel.h"
#include "focus_round.h"
#include "from_tcolor.h"
#include "palette_colour.h"
#include "shell_colours.h"
#include "window_font.h"
#include "window_rect.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>
#include <array>

namespace {

const FlatButtonColours kButtonColours{
    FromTColor(kMainWindowColour), FromTColor(kSkyBlue), FromTColor(kSkyBlue), FromTColor(kNavy),
    kDesktopColour,                kDesktopColour,       Qt::black,
};

// A group with a name, as a reader meets a dialog's group box.
QAccessibleInterface* ChooserAccessibleFactory(const QString& key, QObject* object)
{
    auto* box = qobject_cast<ChooserBox*>(object);
    // Returns null for any other key or object, so other widgets keep their default accessible
    // interfaces.
    return key == QLatin1String("ChooserBox") && box ? new QAccessibleWidget(box, QAccessible::Grouping) : nullptr;
}

} // namespace

ChooserBox::ChooserBox(const Chooser& chooser, QWidget* parent)
    : FlatGroupBox(QString::fromUtf8(chooser.caption), parent)
{
    // The function-local static runs the install once, however many boxes are built.
    static const bool installed = [] {
        QAccessible::installFactory(&ChooserAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QString::fromUtf8(chooser.name));
    setGeometry(ToRect(kChooserBounds));
    setFont(WindowFont(kEightPointPixels, true));
    setColorBorder(FromTColor(kNavy));
    // The question is part of the name: a reader says the name of a group the keyboard enters.
    setAccessibleName(QString::fromUtf8(chooser.caption) + QStringLiteral(": ")
                      + QString::fromUtf8(chooser.question).replace(u'\n', u' '));

    auto* question = new QLabel(QString::fromUtf8(chooser.question), this);
    question->setGeometry(ToRect(chooser.questionBounds));
    question->setAlignment(Qt::AlignTop | (chooser.questionCentred ? Qt::AlignHCenter : Qt::AlignLeft));
    SetPaletteColour(*question, QPalette::WindowText, FromTColor(kShellBlue));

    auto* panel = new FlatPanel(this);
    panel->setGeometry(ToRect(kChooserPanelBounds));
    panel->setColor(FromTColor(kMainWindowColour));
    panel->setColorHighLight(FromTColor(kNavy));
    panel->setColorShadow(FromTColor(kNavy));
    for (const ChooserOption& option : chooser.options)
        AddButton(panel, option.button, option.caption,
                  QRect(option.left, kChooserOptionTop, option.width, kChooserOptionHeight));
    AddButton(this, chooser.closeButton, "X", ToRect(kChooserCloseBounds));
    // buttons_.back() is the close button just added, whose visible caption is only "X".
    buttons_.back()->setAccessibleName(QStringLiteral("Закрыть"));
    hide();
}

void ChooserBox::AddButton(QWidget* parent, std::string_view name, std::string_view caption, const QRect& bounds)
{
    auto* button = new FlatButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setGeometry(bounds);
    button->setColours(kButtonColours);
    // The lambda keeps the string_view, not a copy of its text, so that text must outlive the
    // button.
    connect(button, &FlatButton::clicked, this, [this, name] { emit buttonClicked(name); });
    // The box filters its own buttons' key presses; eventFilter turns them into moves around the
    // round.
    button->installEventFilter(this);
    buttons_.push_back(button);
}

void ChooserBox::FocusFirstButton()
{
    // buttons_ is never empty here, because the constructor always adds the close button.
    buttons_.front()->setFocus(Qt::TabFocusReason);
}

// Tab and the arrows go round the chooser's own buttons, not on into the window.
bool ChooserBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    static constexpr std::array kForward{Qt::Key_Tab, Qt::Key_Right, Qt::Key_Down};
    static constexpr std::array kBackward{Qt::Key_Backtab, Qt::Key_Left, Qt::Key_Up};
    const bool forward = std::ranges::find(kForward, key->key()) != kForward.end();
    const bool backward = std::ranges::find(kBackward, key->key()) != kBackward.end();
    // Other keys, and any of these with Control held, pass through; returning false leaves the
    // event to the button.
    if ((!forward && !backward) || (key->modifiers() & Qt::ControlModifier))
        return false;
    return MoveFocusInRound(buttons_, watched, forward);
}
