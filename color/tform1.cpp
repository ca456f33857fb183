#include "tform1.h"

#include "apply_scheme.h"
#include "banner.h"
#include "builtin_schemes.h"
#include "caption_clock.h"
#include "change_announcer.h"
#include "change_notice.h"
#include "colour_clicks.h"
#include "command_guard.h"
#include "dropped_file.h"
#include "editing_session.h"
#include "file_commands.h"
#include "file_menu.h"
#include "flat_button.h"
#include "flat_hint.h"
#include "from_tcolor.h"
#include "key_bindings.h"
#include "keyed_activation.h"
#include "palette_colour.h"
#include "preview_view.h"
#include "program_identity.h"
#include "shell_button_colours.h"
#include "shell_colours.h"
#include "shell_frame.h"
#include "shell_pictures.h"
#include "title_strip.h"
#include "window_font.h"
#include "window_keys.h"
#include "window_picture.h"
#include "window_place.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDropEvent>
#include <QSessionManager>

#include <algorithm>
#include <array>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

constexpr QSize kWindowSize(616, 378);
constexpr QPoint kWindowPosition(116, 104);
constexpr int kTitleHeight = 25;

constexpr std::array kBorderStrips{
    BorderStrip{"Label42", {0, 24, 3, 369}},
    BorderStrip{"Label41", {613, 24, 3, 369}},
    BorderStrip{"Label40", {0, 376, 620, 3}},
};

} // namespace

TForm1::TForm1(Dialogs& dialogs, Clock clock, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , dialogs_(dialogs)
    , hint_(new FlatHint(this))
    , preview_(new PreviewView(model_, *hint_, this))
    , notice_(new ChangeNotice(this))
    , session_(new EditingSession(model_, dialogs_, this,
                                  {.runCommand = Runner(),
                                   .startSave = [this] { fileMenu_->StartSave(); },
                                   .close = [this] { close(); }},
                                  this))
    , files_(new FileCommands(*this, model_, dialogs_, Runner()))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kProgramTitle);
    setFixedSize(kWindowSize);
    PlaceWindow(*this, kWindowPosition);
    setFont(WindowFont(kEightPointPixels));
    SetPaletteColour(*this, QPalette::Window, FromTColor(kMainWindowColour));
    SetPaletteColour(*this, QPalette::WindowText, FromTColor(kDesktopWindowText));
    setAutoFillBackground(true);
    hint_->setObjectName(QStringLiteral("FlatHint1"));

    preview_->setObjectName(QStringLiteral("preview"));
    preview_->setGeometry(rect());
    connect(preview_, &PreviewView::bareWindowClicked, this, &TForm1::FormClick);
    connect(preview_, &PreviewView::bareWindowPointerMoved, this, &TForm1::FormMouseMove);

    announcer_ = new ChangeAnnouncer(*this, *preview_, model_, *notice_);
    clicks_ = new ColourClicks(*this, model_, *preview_, dialogs_, *announcer_,
                               [this](const std::function<void()>& command) { return RunCommand(command); });
    connect(preview_, &PreviewView::elementClicked, clicks_, &ColourClicks::ElementClick);
    banner_ = new Banner(*this, dialogs_);
    pictureParts_ = {preview_};
    std::ranges::copy(banner_->Pictures(), std::back_inserter(pictureParts_));
    std::ranges::copy(AddBorderStrips(*this, kBorderStrips), std::back_inserter(pictureParts_));
    FlatButton& fileTitle = BuildTitleStrip();
    fileMenu_ = new FileMenu(*this, fileTitle, *preview_, *files_);
    connect(this, &TForm1::formClicked, fileMenu_, &FileMenu::CloseMenus);
    connect(files_, &FileCommands::schemeLoaded, session_, &EditingSession::MarkSaved);
    // Heard once the command is over, with the element the keyboard is back on.
    connect(files_, &FileCommands::schemeLoaded, announcer_, &ChangeAnnouncer::Change, Qt::QueuedConnection);
    connect(files_, &FileCommands::saveEnded, session_, &EditingSession::SaveEnded);
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { CommitSession(); });
    // Made once the title strip and the file menu stand: the buttons the keys click are theirs.
    keyTargets_.Add(fileMenu_->KeyTargets());
    BindWindowKeys(*this, keyTargets_, [this](KeyCommand command) { RunKeyCommand(command); });
    ActivateWindowsThatGetKeys();
    setAcceptDrops(true);
    captions_ = new CaptionClock(model_, std::move(clock), Runner(), this);
}

// The window leaves the screen while its model still stands: the keyboard focus that leaves with it
// passes through the preview, which draws from the model.
TForm1::~TForm1()
{
    hide();
}

// Gives "Файл", the one button of the strip whose click and pointer moves belong to the file menu.
FlatButton& TForm1::BuildTitleStrip()
{
    struct TitleButtonRow {
        const char* name;
        const char* caption;
        QRect bounds;
        void (TForm1::*click)(FlatButton& clicked);  // none for "Файл": its click and pointer moves belong to the file menu
        const char* spokenName;   // what a screen reader says for a caption that tells it nothing
    };
    static constexpr std::array kTitleButtons{
        TitleButtonRow{"FlatButton25", "Файл", {4, 3, 40, 17}, nullptr, nullptr},
        TitleButtonRow{"FlatButton43", "О программе", {464, 3, 89, 17}, &TForm1::FlatButton43Click, nullptr},
        TitleButtonRow{"FlatButton24", "_", {568, 4, 17, 17}, &TForm1::FlatButton24Click, "Свернуть"},
        TitleButtonRow{"FlatButton23", "X", {592, 4, 17, 17}, &TForm1::FlatButton23Click, "Закрыть"},
    };

    auto* strip = new TitleStrip(this);
    strip->setObjectName(QStringLiteral("mxFlatFormTitle1"));
    strip->setGeometry(0, 0, width(), kTitleHeight);
    strip->setPicture(TitlePicture());
    FlatButton* fileTitle = nullptr;
    pictureParts_.push_back(strip);
    for (const TitleButtonRow& row : kTitleButtons) {
        auto* button = new FlatButton(QString::fromUtf8(row.caption), strip);
        button->setObjectName(QString::fromLatin1(row.name));
        button->setGeometry(row.bounds);
        button->setColours(kShellButtonColours);
        button->setFont(WindowFont(kEightPointPixels, true));
        if (row.spokenName)
            button->setAccessibleName(QString::fromUtf8(row.spokenName));
        if (row.click) {
            connect(button, &FlatButton::clicked, this, [this, button, click = row.click] { (this->*click)(*button); });
            keyTargets_.Add(std::string(row.name) + "Click", *button);
        } else {
            fileTitle = button;
        }
    }
    if (!fileTitle)
        throw std::logic_error("the title strip has no \"Файл\"");
    return *fileTitle;
}

// A key's command, as the key table names it; the name prompt's own commands never reach the window.
void TForm1::RunKeyCommand(KeyCommand command)
{
    static constexpr std::array<std::pair<KeyCommand, void (TForm1::*)()>, 5> kCommands{{
        {KeyCommand::Undo, &TForm1::Undo},
        {KeyCommand::Redo, &TForm1::Redo},
        {KeyCommand::CloseMenusAndChooser, &TForm1::CloseMenusAndChooser},
        {KeyCommand::CopyPicture, &TForm1::CopyPicture},
        {KeyCommand::OpenFileMenu, &TForm1::OpenFileMenu},
    }};
    const auto row = std::ranges::find(kCommands, command, &std::pair<KeyCommand, void (TForm1::*)()>::first);
    if (row == kCommands.end())
        throw std::logic_error("a key of the window runs a command of the name prompt");
    (this->*row->second)();
}

bool TForm1::RunCommand(const std::function<void()>& command)
{
    const QPointer<QWidget> keyboard = isActiveWindow() ? focusWidget() : nullptr;
    ::RunCommand(dialogs_, this, command);
    if (keyboard)
        KeepKeyboard(keyboard);
    return session_->Record();
}

// The window had the keyboard when the command began. A modal dialog that closed hands it back
// to the window it was opened from only once the window system says so (and sometimes Qt does not
// hear it: see keyed_activation.h); until then the toolkit knows of no active window, and a focus
// that a hide moved meanwhile lands nowhere. So the control that is to have the keyboard is set
// now, and the window asks for the keyboard itself.
void TForm1::KeepKeyboard(QWidget* keyboard)
{
    QWidget* target = keyboard->isVisible() ? keyboard : focusWidget();
    if (!target || !target->isVisible())
        target = preview_;
    if (focusWidget() != target)
        target->setFocus(Qt::OtherFocusReason);
    if (!isActiveWindow())
        activateWindow();
}

void TForm1::CommitSession()
{
    session_->CommitSession();
}

void TForm1::OpenStartFile(const std::string& name)
{
    files_->OpenStartFile(name);
}

void TForm1::showEvent(QShowEvent*)
{
    if (std::exchange(shown_, true))
        return;
    FormShow();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (!session_->MayClose()) {
        event->ignore();
        return;
    }
    session_->Closing();
    emit closed();
}

// Once the window stands as always: the file of the command line, then what a lost editor left.
void TForm1::FinishStart()
{
    if (fileOnceShown_)
        OpenStartFile(*fileOnceShown_);
    session_->OfferRecovery();
}

void TForm1::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        announcer_->WindowActivated();
}

// A pointer that leaves the window never crosses its bare part; leaving counts as a move over it,
// or the highlighted banner would stay.
void TForm1::leaveEvent(QEvent*)
{
    FormMouseMove();
}

void TForm1::FormShow()
{
    RunCommand([this] {
        captions_->ShowNow();
        ApplyScheme(model_, FindBuiltinScheme("bronze").text, kBuiltinFirstDataLine);
        session_->Begin();
    });
    QMetaObject::invokeMethod(this, &TForm1::FinishStart, Qt::QueuedConnection);
}

void TForm1::ShowMoment(const QDateTime& moment)
{
    captions_->ShowMoment(moment);
}

void TForm1::FormClick()
{
    emit formClicked();
}

void TForm1::FormMouseMove()
{
    banner_->Unhighlight();
}

void TForm1::FlatButton23Click(FlatButton&)
{
    close();
}

// The whole program leaves the screen, the about window too, until restored from the taskbar.
void TForm1::FlatButton24Click(FlatButton&)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && (window->windowType() == Qt::Window || window->windowType() == Qt::Dialog))
            window->showMinimized();
    }
}

// The keyboard comes back to "О программе" when the about window closes.
void TForm1::FlatButton43Click(FlatButton& clicked)
{
    clicked.setFocus(Qt::OtherFocusReason);
    emit aboutRequested();
}

void TForm1::OpenFileMenu()
{
    fileMenu_->OpenFromKeyboard();
}

void TForm1::Undo()
{
    if (session_->Undo())
        announcer_->Change(QStringLiteral("Отменено"));
}

void TForm1::Redo()
{
    if (session_->Redo())
        announcer_->Change(QStringLiteral("Повторено"));
}

// What "X" of the visible chooser does, and the file menu closes with its submenu.
void TForm1::CloseMenusAndChooser()
{
    fileMenu_->CloseMenus();
    clicks_->CloseChooser();
}

// At the density of the screen the window is on, as crisp as the window itself.
void TForm1::CopyPicture()
{
    QGuiApplication::clipboard()->setPixmap(Picture(devicePixelRatio()));
}

QPixmap TForm1::Picture(qreal ratio)
{
    return WindowPicture(*this, pictureParts_, ratio);
}

void TForm1::dragEnterEvent(QDragEnterEvent* event)
{
    JudgeDrag(*event);
}

void TForm1::dragMoveEvent(QDragMoveEvent* event)
{
    JudgeDrag(*event);
}

// The file opens once the drop is over: the program that dragged it is not kept waiting
// while a message or the error box is up.
void TForm1::dropEvent(QDropEvent* event)
{
    const std::optional<std::string> path = DroppedFile(event->mimeData());
    JudgeDrag(*event);
    QMetaObject::invokeMethod(this, [this, path] { files_->OpenDropped(path); }, Qt::QueuedConnection);
}
