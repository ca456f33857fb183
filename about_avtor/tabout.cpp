#include "tabout.h"

#include "about_label.h"
#include "about_title_picture.h"
#include "contact_details.h"
#include "dialogs.h"
#include "flat_button.h"
#include "flat_group_box.h"
#include "from_tcolor.h"
#include "handset_picture.h"
#include "palette_colour.h"
#include "picture_widget.h"
#include "shell_button_colours.h"
#include "shell_colours.h"
#include "shell_frame.h"
#include "title_strip.h"
#include "window_font.h"
#include "window_place.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QShortcut>
#include <QUrl>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

constexpr const char* kWindowName = "about";
constexpr QSize kWindowSize(410, 211);
constexpr QPoint kWindowPosition(221, 155);
constexpr QRect kTitleBounds(0, 0, 410, 25);
constexpr QRect kCloseButtonBounds(384, 3, 17, 17);
constexpr QRect kContactBoxBounds(8, 144, 217, 63);
constexpr QRect kWebButtonBounds(216, 40, 177, 25);

constexpr TColor kLinkLightBlue = 14787891;  // red 51, green 165, blue 225
constexpr TColor kNearWhite = 16316664;      // red 248, green 248, blue 248
constexpr TColor kNearBlack = 328452;        // red 4, green 3, blue 5

constexpr std::array kBorderStrips{
    BorderStrip{"Label1", {0, 16, 3, 201}},
    BorderStrip{"Label2", {0, 208, 409, 3}},
    BorderStrip{"Label3", {407, 16, 3, 201}},
};

struct ImageRow {
    const char* name;
    QRect bounds;
    HandsetModel model;
    TopEnd top;  // towards the part of the picture the window shows
};

constexpr std::array kHandsetImages{
    ImageRow{"Image1", {-72, 24, 251, 115}, HandsetModel::M55, TopEnd::Right},
    ImageRow{"Image2", {240, 88, 259, 123}, HandsetModel::S55, TopEnd::Left},
};

struct LabelRow {
    const char* name;
    QPoint topLeft;  // in the group box
    const char* text;
    std::optional<TColor> fontColour;  // nothing: the group box's
};

constexpr std::array kContactLabels{
    LabelRow{"Label4", {7, 16}, "Автор:", kDesktopWindowText},
    LabelRow{"Label5", {47, 16}, kAuthorName, kShellBlue},
    LabelRow{"Label9", {120, 16}, "ICQ:", std::nullopt},
    LabelRow{"Label10", {152, 16}, kMessengerNumber, kShellBlue},
    LabelRow{"Label6", {8, 35}, "E-mail:", std::nullopt},
    LabelRow{"Label7", {48, 32}, kFirstEmail, kShellBlue},
    LabelRow{"Label8", {48, 48}, kSecondEmail, kShellBlue},
};

struct FontColourChange {
    const char* element;
    TColor colour;
};

// What the pointer does to the text colours, by the pointer move handler of the element it moves
// over. Moves over any other element change nothing.
struct PointerMoveRule {
    std::string_view handler;
    std::vector<FontColourChange> changes;
};

const std::array kPointerMoveRules{
    PointerMoveRule{"Label7MouseMove", {{"Label7", kLinkLightBlue}}},
    PointerMoveRule{"Label8MouseMove", {{"Label8", kLinkLightBlue}}},
    PointerMoveRule{"FlatGroupBox1MouseMove", {{"Label7", kShellBlue}, {"Label8", kShellBlue}}},
    PointerMoveRule{"FlatButton2MouseMove", {{"FlatButton2", kNearWhite}}},
    PointerMoveRule{"FormMouseMove", {{"FlatButton2", kNearBlack}}},
};

// The links, by their click handlers: a click opens the element's own text behind `scheme`.
struct ClickRule {
    std::string_view handler;
    const char* scheme;
};

constexpr std::array kClickRules{
    ClickRule{"Label7Click", "mailto:"},
    ClickRule{"Label8Click", "mailto:"},
    ClickRule{"FlatButton2Click", "http://"},
};

// The link rule of the element's click handler; nullptr for an element that is no link.
const ClickRule* LinkRule(std::string_view element)
{
    const std::string handler = std::string(element) + "Click";
    const auto found = std::ranges::find(kClickRules, handler, &ClickRule::handler);
    return found == kClickRules.end() ? nullptr : &*found;
}

const FlatButtonColours kWebButtonColours{
    FromTColor(kDesktopButtonFace), FromTColor(kShellBlue), FromTColor(kShellBlue), FromTColor(kShellBlue),
    FromTColor(kShellBlue),         FromTColor(kShellBlue), FromTColor(kDesktopWindowText),
};

// A reader speaks a dialog's name and description as it comes up, a plain window's name only.
QAccessibleInterface* AboutAccessibleFactory(const QString& key, QObject* object)
{
    auto* about = qobject_cast<Tabout*>(object);
    return key == QLatin1String("Tabout") && about ? new QAccessibleWidget(about, QAccessible::Dialog) : nullptr;
}

}  // namespace

Tabout::Tabout(Dialogs& dialogs, const QString& webAddress, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , dialogs_(dialogs)
{
    static const bool installed = [] {
        QAccessible::installFactory(&AboutAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QString::fromLatin1(kWindowName));
    // Only the main window's closing ends the program, whether this one is up or not.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(kWindowSize);
    PlaceWindow(*this, kWindowPosition);
    setFont(WindowFont(kEightPointPixels));
    SetPaletteColour(*this, QPalette::Window, FromTColor(kDesktopButtonFace));
    SetPaletteColour(*this, QPalette::WindowText, FromTColor(kDesktopWindowText));
    setAutoFillBackground(true);
    setMouseTracking(true);

    // In this order from the bottom up: the frame stays whole over the handsets.
    BuildHandsetPictures();
    AddBorderStrips(*this, kBorderStrips);
    BuildTitleStrip();
    BuildContactBox();
    BuildWebButton(webAddress);
    RequireFontColourTargets();

    // The title strip shows no caption; a reader gets the window's name and its lines.
    setAccessibleName(QStringLiteral("О программе"));
    setAccessibleDescription(QStringLiteral("Автор: %1. ICQ: %2. E-mail: %3, %4. Сайт: %5.")
                                 .arg(QString::fromUtf8(kAuthorName), QString::fromUtf8(kMessengerNumber),
                                      QString::fromUtf8(kFirstEmail), QString::fromUtf8(kSecondEmail), webAddress));
}

void Tabout::BuildHandsetPictures()
{
    for (const ImageRow& row : kHandsetImages) {
        auto* image = new PictureWidget(HandsetPicture(row.model, row.bounds.size(), row.top), this);
        image->setObjectName(QString::fromLatin1(row.name));
        image->move(row.bounds.topLeft());
    }
}

void Tabout::BuildTitleStrip()
{
    auto* strip = new TitleStrip(this);
    strip->setObjectName(QStringLiteral("mxFlatFormTitle1"));
    strip->setGeometry(kTitleBounds);
    strip->setPicture(AboutTitlePicture());

    auto* close = new FlatButton(QStringLiteral("X"), strip);
    close->setObjectName(QStringLiteral("FlatButton1"));
    close->setGeometry(kCloseButtonBounds);
    close->setColours(kShellButtonColours);
    close->setFont(WindowFont(kEightPointPixels, true));
    close->setAccessibleName(QStringLiteral("Закрыть"));
    connect(close, &FlatButton::clicked, this, &Tabout::FlatButton1Click);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, close, &FlatButton::click);
}

void Tabout::BuildContactBox()
{
    auto* box = new FlatGroupBox(QStringLiteral("Об авторе..."), this);
    box->setObjectName(QStringLiteral("FlatGroupBox1"));
    box->setGeometry(kContactBoxBounds);
    box->setColorBorder(FromTColor(kShellBlue));
    box->setFont(WindowFont(kEightPointPixels, true));
    connect(box, &FlatGroupBox::mouseMoved, this, [this] { PointerMoved("FlatGroupBox1MouseMove"); });

    for (const LabelRow& row : kContactLabels) {
        auto* label = new AboutLabel(QString::fromUtf8(row.text), box);
        label->setObjectName(QString::fromLatin1(row.name));
        label->move(row.topLeft);
        if (row.fontColour)
            label->setFontColor(FromTColor(*row.fontColour));
        label->adjustSize();
        WireElement(*label, row.name);
    }
}

void Tabout::BuildWebButton(const QString& webAddress)
{
    auto* button = new FlatButton(webAddress, this);
    button->setObjectName(QStringLiteral("FlatButton2"));
    button->setGeometry(kWebButtonBounds);
    button->setColours(kWebButtonColours);
    button->setFont(WindowFont(kTenPointPixels, true));
    WireElement(*button, "FlatButton2");
}

// The element's text colour is the pointer's to change, its moves are told by its handler's name,
// and a link takes the keyboard and opens its text.
template <class Element>
void Tabout::WireElement(Element& element, std::string_view name)
{
    fontColours_.emplace(std::string(name), [&element](const QColor& colour) { element.setFontColor(colour); });
    connect(&element, &Element::mouseMoved, this, [this, handler = std::string(name) + "MouseMove"] { PointerMoved(handler); });
    const ClickRule* link = LinkRule(name);
    if (!link)
        return;
    element.setCursor(Qt::PointingHandCursor);
    element.setFocusPolicy(Qt::TabFocus);
    connect(&element, &Element::clicked, this, [this, &element, link] {
        dialogs_.OpenUrl(QUrl(QString::fromLatin1(link->scheme) + element.text()));
    });
}

// Every element whose colour the pointer changes was wired as it was made.
void Tabout::RequireFontColourTargets() const
{
    for (const PointerMoveRule& rule : kPointerMoveRules) {
        for (const FontColourChange& change : rule.changes)
            FontColourTarget(change.element);
    }
}

const std::function<void(const QColor&)>& Tabout::FontColourTarget(std::string_view element) const
{
    const auto found = fontColours_.find(element);
    if (found == fontColours_.end())
        throw std::logic_error("the pointer changes the colour of an element not wired: " + std::string(element));
    return found->second;
}

// A Wayland desktop stacks its windows itself: a window already shown stays behind the one in
// front, and Qt's raise does nothing there. On XWayland the activation then hands the X keyboard to
// the window left behind, unseen; an X program cannot tell it runs there (started through sudo or
// ssh it has no WAYLAND_DISPLAY). A window shown afresh comes in front with the keyboard everywhere.
void Tabout::ShowInFront()
{
    QWidget* keyboard = QApplication::focusWidget();
    if (keyboard && keyboard->window() != this)
        keyboardBefore_ = keyboard;
    if (isVisible() && !isActiveWindow())
        hide();
    show();
    raise();
    activateWindow();
}

void Tabout::mouseMoveEvent(QMouseEvent*)
{
    PointerMoved("FormMouseMove");
}

// A pointer that leaves the window never crosses its bare part: without this the web button would
// keep its near-white text, hard to read on the window's colour. The leave that hiding brings
// is none: the next showing finds the colours as they were.
void Tabout::leaveEvent(QEvent*)
{
    if (isVisible())
        PointerMoved("FormMouseMove");
}

void Tabout::FlatButton1Click()
{
    const bool hadKeyboard = isActiveWindow();
    hide();
    if (hadKeyboard && keyboardBefore_ && keyboardBefore_->isVisible()) {
        keyboardBefore_->activateWindow();
        keyboardBefore_->setFocus(Qt::OtherFocusReason);
    }
}

void Tabout::PointerMoved(std::string_view handler)
{
    for (const PointerMoveRule& rule : kPointerMoveRules) {
        if (rule.handler != handler)
            continue;
        for (const FontColourChange& change : rule.changes)
            FontColourTarget(change.element)(FromTColor(change.colour));
    }
}
