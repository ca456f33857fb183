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

// What the pointer does to the text colours, by the element it moves over. Moves over
// any other element change nothing.
struct PointerMoveRule {
    const char* handler;
    const char* element;
    std::vector<FontColourChange> changes;
};

const std::array kPointerMoveRules{
    PointerMoveRule{"Label7MouseMove", "Label7", {{"Label7", kLinkLightBlue}}},
    PointerMoveRule{"Label8MouseMove", "Label8", {{"Label8", kLinkLightBlue}}},
    PointerMoveRule{"FlatGroupBox1MouseMove", "FlatGroupBox1", {{"Label7", kShellBlue}, {"Label8", kShellBlue}}},
    PointerMoveRule{"FlatButton2MouseMove", "FlatButton2", {{"FlatButton2", kNearWhite}}},
    PointerMoveRule{"FormMouseMove", kWindowName, {{"FlatButton2", kNearBlack}}},
};

// The links: a click opens the element's own text behind `scheme`.
struct ClickRule {
    const char* handler;
    const char* element;
    const char* scheme;
};

constexpr std::array kClickRules{
    ClickRule{"Label7Click", "Label7", "mailto:"},
    ClickRule{"Label8Click", "Label8", "mailto:"},
    ClickRule{"FlatButton2Click", "FlatButton2", "http://"},
};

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

    for (const ClickRule& rule : kClickRules)
        Element(rule.element).setCursor(Qt::PointingHandCursor);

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
    connect(box, &FlatGroupBox::mouseMoved, this, [this] { PointerMovedOver("FlatGroupBox1"); });

    for (const LabelRow& row : kContactLabels) {
        auto* label = new AboutLabel(QString::fromUtf8(row.text), box);
        label->setObjectName(QString::fromLatin1(row.name));
        label->move(row.topLeft);
        if (row.fontColour)
            label->setFontColor(FromTColor(*row.fontColour));
        label->adjustSize();
        const std::string_view name = row.name;
        connect(label, &AboutLabel::mouseMoved, this, [this, name] { PointerMovedOver(name); });
        connect(label, &AboutLabel::clicked, this, [this, name] { ElementClicked(name); });
        const bool link = std::ranges::any_of(kClickRules, [name](const ClickRule& rule) { return name == rule.element; });
        if (link)
            label->setFocusPolicy(Qt::TabFocus);
    }
}

void Tabout::BuildWebButton(const QString& webAddress)
{
    auto* button = new FlatButton(webAddress, this);
    button->setObjectName(QStringLiteral("FlatButton2"));
    button->setGeometry(kWebButtonBounds);
    button->setColours(kWebButtonColours);
    button->setFont(WindowFont(kTenPointPixels, true));
    connect(button, &FlatButton::mouseMoved, this, [this] { PointerMovedOver("FlatButton2"); });
    connect(button, &FlatButton::clicked, this, [this] { ElementClicked("FlatButton2"); });
}

// A Wayland desktop stacks its windows itself: a window already shown stays behind the one in
// front, and Qt's raise does nothing there (on XWayland too). A window shown afresh comes in front
// with the keyboard everywhere.
void Tabout::ShowInFront()
{
    QWidget* keyboard = QApplication::focusWidget();
    if (keyboard && keyboard->window() != this)
        keyboardBefore_ = keyboard;
    const bool waylandDesktop = QGuiApplication::platformName().startsWith(QLatin1String("wayland"))
                                || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    if (isVisible() && !isActiveWindow() && waylandDesktop)
        hide();
    show();
    raise();
    activateWindow();
}

void Tabout::mouseMoveEvent(QMouseEvent*)
{
    PointerMovedOver(kWindowName);
}

// A pointer that leaves the window never crosses its bare part: without this the web button would
// keep its near-white text, hard to read on the window's colour. The leave that hiding brings
// is none: the next showing finds the colours as they were.
void Tabout::leaveEvent(QEvent*)
{
    if (isVisible())
        PointerMovedOver(kWindowName);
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

void Tabout::PointerMovedOver(std::string_view element)
{
    for (const PointerMoveRule& rule : kPointerMoveRules) {
        if (rule.element != element)
            continue;
        for (const FontColourChange& change : rule.changes) {
            [[maybe_unused]] const bool declared =
                Element(change.element).setProperty("FontColor", FromTColor(change.colour));
            Q_ASSERT(declared);
        }
    }
}

void Tabout::ElementClicked(std::string_view element)
{
    for (const ClickRule& rule : kClickRules) {
        if (rule.element == element)
            dialogs_.OpenUrl(QUrl(QString::fromLatin1(rule.scheme) + Element(element).property("text").toString()));
    }
}

QWidget& Tabout::Element(std::string_view name)
{
    const QString objectName = QString::fromUtf8(name);
    if (objectName == this->objectName())
        return *this;
    auto* element = findChild<QWidget*>(objectName);
    Q_ASSERT(element);
    return *element;
}
