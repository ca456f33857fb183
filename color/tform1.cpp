#include "tform1.h"

#include "apply_scheme.h"
#include "change_notice.h"
#include "chooser_box.h"
#include "builtin_schemes.h"
#include "clock_text.h"
#include "command_guard.h"
#include "dialogs.h"
#include "dropped_file.h"
#include "element_speech.h"
#include "file_menu.h"
#include "file_name.h"
#include "flat_button.h"
#include "flat_hint.h"
#include "from_tcolor.h"
#include "key_bindings.h"
#include "keyed_activation.h"
#include "open_scheme.h"
#include "palette_colour.h"
#include "picture_box.h"
#include "preview_view.h"
#include "program_identity.h"
#include "recovery_keeper.h"
#include "shell_button_colours.h"
#include "shell_colours.h"
#include "shell_frame.h"
#include "shell_pictures.h"
#include "title_strip.h"
#include "window_font.h"
#include "window_picture.h"
#include "window_place.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QDropEvent>
#include <QSessionManager>
#include <QShortcut>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <array>
#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <variant>

namespace {

constexpr QSize kWindowSize(616, 378);
constexpr QPoint kWindowPosition(116, 104);
constexpr QPoint kBannerPosition(248, 272);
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
    , editor_(model_)
    , hint_(new FlatHint(this))
    , preview_(new PreviewView(model_, *hint_, this))
    , notice_(new ChangeNotice(this))
    , clock_(std::move(clock))
    , timer1_(new QTimer(this))
    , recovery_(new RecoveryKeeper(model_, this))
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
    connect(preview_, &PreviewView::elementClicked, this, &TForm1::ElementClick);
    connect(preview_, &PreviewView::bareWindowClicked, this, &TForm1::FormClick);
    connect(preview_, &PreviewView::bareWindowPointerMoved, this, &TForm1::FormMouseMove);

    BuildChoosers();
    BuildBanner();
    pictureParts_ = {preview_, pic1_, pic2_};
    std::ranges::copy(AddBorderStrips(*this, kBorderStrips), std::back_inserter(pictureParts_));
    BuildTitleStrip();
    fileMenu_ = new FileMenu(*this, model_, dialogs_, [this](const std::function<void()>& command) { RunCommand(command); });
    connect(this, &TForm1::formClicked, fileMenu_, &FileMenu::CloseMenus);
    connect(fileMenu_, &FileMenu::schemeLoaded, this, &TForm1::MarkSaved);
    // Heard once the command is over, with the element the keyboard is back on.
    connect(fileMenu_, &FileMenu::schemeLoaded, this, &TForm1::AnnounceChange, Qt::QueuedConnection);
    connect(fileMenu_, &FileMenu::saveEnded, this, &TForm1::SaveEnded);
    connect(recovery_, &RecoveryKeeper::cannotKeep, this, &TForm1::SayRecoveryCannotBeKept, Qt::QueuedConnection);
    connect(recovery_, &RecoveryKeeper::damagedSetAside, this, &TForm1::SayDamagedSetAside);
    connect(recovery_, &RecoveryKeeper::leftAlone, this, &TForm1::SayLeftAlone);
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { CommitSession(); });
    BuildKeys();
    ActivateWindowsThatGetKeys();
    setAcceptDrops(true);

    // A coarse timer may fire up to a twentieth early, in the second before the one it is for.
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setTimerType(Qt::PreciseTimer);
    timer1_->setSingleShot(true);
    connect(timer1_, &QTimer::timeout, this, &TForm1::Timer1Timer);
    timer1_->start(TimeToNextTick(clock_().time()));
}

// The window leaves the screen while its model still stands: the keyboard focus that leaves with it
// passes through the preview, which draws from the model.
TForm1::~TForm1()
{
    hide();
}

void TForm1::BuildTitleStrip()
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
        }
    }
}

void TForm1::BuildBanner()
{
    pic1_ = new PictureBox(BannerPicture(false), this);
    pic1_->setObjectName(QStringLiteral("pic1"));
    pic1_->move(kBannerPosition);
    connect(pic1_, &PictureBox::pointerMoved, this, &TForm1::pic1MouseMove);

    pic2_ = new PictureBox(BannerPicture(true), this);
    pic2_->setObjectName(QStringLiteral("pic2"));
    pic2_->move(kBannerPosition);
    pic2_->setCursor(Qt::PointingHandCursor);
    pic2_->hide();
    connect(pic2_, &PictureBox::clicked, this, &TForm1::pic2Click);
}

void TForm1::BuildChoosers()
{
    for (const Chooser& chooser : Choosers()) {
        auto* box = new ChooserBox(chooser, this);
        connect(box, &ChooserBox::buttonClicked, this, &TForm1::ChooserButtonClick);
        choosers_.push_back(box);
    }
}

// Made once the title strip and the file menu stand: the buttons the keys click are theirs.
void TForm1::BuildKeys()
{
    keyTargets_.Add(fileMenu_->KeyTargets());
    keyTargets_.RequireAll(KeyScope::Window);
    keyTargets_.RequireAll(KeyScope::Program);
    for (const KeyBinding& binding : KeyBindings()) {
        if (binding.scope == KeyScope::NamePrompt)
            continue;
        auto* shortcut = new QShortcut(QKeySequence(binding.key), this);
        if (binding.scope == KeyScope::Program)
            shortcut->setContext(Qt::ApplicationShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, action = binding.action] {
            if (const auto* click = std::get_if<ClickOf>(&action))
                keyTargets_.Click(*click);
            else
                RunKeyCommand(std::get<KeyCommand>(action));
        });
    }
}

void TForm1::RunKeyCommand(KeyCommand command)
{
    switch (command) {
    case KeyCommand::Undo:
        Undo();
        return;
    case KeyCommand::Redo:
        Redo();
        return;
    case KeyCommand::CloseMenusAndChooser:
        CloseMenusAndChooser();
        return;
    case KeyCommand::CopyPicture:
        CopyPicture();
        return;
    case KeyCommand::OpenFileMenu:
        OpenFileMenu();
        return;
    case KeyCommand::UndoTyping:
    case KeyCommand::RedoTyping:
        break;
    }
    throw std::logic_error("a key of the window runs a command of the name prompt");
}

bool TForm1::RunCommand(const std::function<void()>& command)
{
    const QPointer<QWidget> keyboard = isActiveWindow() ? focusWidget() : nullptr;
    ::RunCommand(dialogs_, this, command);
    if (keyboard)
        KeepKeyboard(keyboard);
    if (!history_ || !history_->Record(model_))
        return false;
    StepTaken();
    return true;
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

// A change that the keyboard does not come back with: an undo, a scheme, a file. It is told with
// the element the keyboard is on.
void TForm1::AnnounceChange(const QString& heading)
{
    Tell(heading, QString());
}

// A confirmed colour is heard as the keyboard comes back to the element; for any other it is told.
void TForm1::AnnounceColour(const PreviewElement& element)
{
    if (focusWidget() == preview_ && preview_->FocusedElement() == &element)
        return;
    Tell(QStringLiteral("Цвет изменён"), QString::fromStdString(SpokenElement(model_, element)));
}

// After a dialog the change is told once the window is active again: a reader drops what comes
// amid the flood of events of a dialog going, and the keyboard is back on its element by then.
void TForm1::Tell(const QString& heading, const QString& details)
{
    if (!isActiveWindow()) {
        noticeOnActivation_.emplace(heading, details);
        return;
    }
    const PreviewElement* element = focusWidget() == preview_ ? preview_->FocusedElement() : nullptr;
    if (!details.isEmpty() || !element)
        notice_->Say(heading, details);
    else
        notice_->Say(heading, QString::fromStdString(SpokenElement(model_, *element)));
}

// A step after a logout began means the logout was called off: closing asks again.
void TForm1::StepTaken()
{
    sessionEnding_ = false;
    recovery_->Update(history_->IsUnsaved());
}

void TForm1::MarkSaved()
{
    if (!history_)
        return;
    history_->MarkSaved(model_);
    StepTaken();
}

void TForm1::SaveEnded(bool written)
{
    if (written)
        MarkSaved();
    if (std::exchange(closeAfterSave_, false) && written)
        close();
}

void TForm1::CommitSession()
{
    sessionEnding_ = true;
    recovery_->Settle(history_ && history_->IsUnsaved());
}

void TForm1::OpenStartFile(const std::string& name)
{
    std::error_code noCurrentFolder;
    std::filesystem::path path = std::filesystem::absolute(name, noCurrentFolder).lexically_normal();
    if (noCurrentFolder)
        path = name;
    dialogs_.StartFileDialogsAt(ShownName(path.native()));
    RunCommand([this, &path] { fileMenu_->OpenFile(path.native()); });
}

void TForm1::showEvent(QShowEvent*)
{
    if (std::exchange(shown_, true))
        return;
    FormShow();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (!MayClose()) {
        event->ignore();
        return;
    }
    // Colours that a logout leaves unsaved stay in the recovery file for the next start.
    recovery_->Settle(sessionEnding_ && history_ && history_->IsUnsaved());
    emit closed();
}

// Where colours would be lost, the user chooses: save them first, let them go, or stay.
bool TForm1::MayClose()
{
    if (sessionEnding_ || !history_ || !history_->IsUnsaved())
        return true;
    switch (dialogs_.YesNoCancel(this, QStringLiteral("Цвета схемы изменены и не сохранены. Сохранить их?"))) {
    case Dialogs::Answer::Yes:
        closeAfterSave_ = true;
        fileMenu_->StartSave();
        return false;
    case Dialogs::Answer::No:
        return true;
    case Dialogs::Answer::Cancel:
        return false;
    }
    return false;
}

// Once the window stands as always: the file of the command line, then what a lost editor left.
void TForm1::FinishStart()
{
    if (fileOnceShown_)
        OpenStartFile(*fileOnceShown_);
    OfferRecovery();
}

// What an editor that did not end well left in the state folder, offered once the window shows bronze.
void TForm1::OfferRecovery()
{
    const std::optional<RecoveryFile::Left> left = recovery_->Start();
    if (!left)
        return;
    const QDateTime written = QDateTime::fromSecsSinceEpoch(left->written);
    const QLocale locale = QLocale::system();
    const QString when = DateText(written.date(), locale) + u' ' + TimeText(written.time(), locale);
    switch (dialogs_.Confirm(this, QStringLiteral("Восстановить несохранённые цвета от %1?").arg(when))) {
    case Dialogs::Answer::Yes:
        RunCommand([this, &left] { ApplyScheme(model_, left->text, FirstDataLine(left->text)); });
        return;
    case Dialogs::Answer::No:
        recovery_->Settle(false);
        return;
    case Dialogs::Answer::Cancel:
        // Put away unanswered: the colours are not the user's to lose.
        recovery_->LeaveForLater();
        return;
    }
}

void TForm1::SayRecoveryCannotBeKept(const QString& stateFolder, const QString& cause, const QDateTime& heldSince)
{
    const QLocale locale = QLocale::system();
    const QString afterCrash = heldSince.isValid()
        ? QStringLiteral("вернуть можно будет только цвета от %1 %2.")
              .arg(DateText(heldSince.date(), locale), TimeText(heldSince.time(), locale))
        : QStringLiteral("несохранённые цвета будут потеряны.");
    const QString folder = stateFolder.isEmpty() ? QStringLiteral("(домашняя папка не найдена)")
                                                 : QDir::toNativeSeparators(stateFolder);
    dialogs_.Error(this, QStringLiteral("Не удаётся записать файл восстановления в папку %1: если редактор "
                                        "завершится аварийно, %2\n%3")
                             .arg(folder, afterCrash, cause));
}

// Paths in a message, one a line, as the system writes them.
static QString PathLines(const QStringList& paths)
{
    QStringList shown;
    for (const QString& path : paths)
        shown.append(QDir::toNativeSeparators(path));
    return shown.join(u'\n');
}

void TForm1::SayDamagedSetAside(const QStringList& paths)
{
    dialogs_.Message(this, QStringLiteral("Повреждённые файлы восстановления отложены, цвета из них не вернуть:\n")
                               + PathLines(paths));
}

void TForm1::SayLeftAlone(const QStringList& paths)
{
    dialogs_.Message(this, QStringLiteral("Редактор не читает и не меняет эти файлы в папке восстановления: это ссылки, "
                                          "файлы другой учётной записи или не обычные файлы.\n")
                               + PathLines(paths));
}

// The toolkit tells readers of the activation after the window's own change event: the notice
// follows it, or a reader pruning the events before an activation drops the notice with them.
void TForm1::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || !noticeOnActivation_)
        return;
    QMetaObject::invokeMethod(this, [this] {
        if (isActiveWindow() && noticeOnActivation_) {
            const auto [heading, details] = *std::exchange(noticeOnActivation_, std::nullopt);
            Tell(heading, details);
        }
    }, Qt::QueuedConnection);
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
        ShowMoment(clock_());
        ApplyScheme(model_, FindBuiltinScheme("bronze").text, kBuiltinFirstDataLine);
        history_.emplace(model_);
    });
    QMetaObject::invokeMethod(this, &TForm1::FinishStart, Qt::QueuedConnection);
}

void TForm1::ShowMoment(const QDateTime& moment)
{
    const QLocale locale = QLocale::system();
    model_.SetCaption("data", DateText(moment.date(), locale).toStdString());
    model_.SetCaption("vremya", TimeText(moment.time(), locale).toStdString());
}

// Each tick sets the next, for just after the next whole second: ticks a fixed second apart would
// change the seconds at a chance moment of the system's second and fall behind with every late one.
void TForm1::Timer1Timer()
{
    const QTime now = clock_().time();
    timer1_->start(TimeToNextTick(now));
    RunCommand([this, &now] { model_.SetCaption("vremya", TimeText(now, QLocale::system()).toStdString()); });
}

void TForm1::FormClick()
{
    emit formClicked();
}

void TForm1::FormMouseMove()
{
    pic2_->hide();
    pic1_->show();
}

void TForm1::pic1MouseMove()
{
    pic1_->hide();
    pic2_->show();
}

void TForm1::pic2Click()
{
    dialogs_.OpenUrl(QUrl(QStringLiteral("http://") + kWebAddress));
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

// A screen reader hears which colour of which element the dialog is for, and where it starts.
std::optional<TColor> TForm1::PickColour(TColor current, const PreviewElement& element, ColourGroup group,
                                         std::string_view aspect)
{
    const std::string subject = SpokenColourSubject(element, model_, group, aspect);
    const std::string start = SpokenColourStart(current, model_.GroupColour(group));
    return dialogs_.PickColour(this, current, ColourQuestion{QString::fromStdString(subject), QString::fromStdString(start)});
}

void TForm1::ElementClick(const PreviewElement& element)
{
    const ElementCommand* command = FindElementCommand(element.name);
    if (command && command->kind == ElementCommand::Kind::OpenChooser)
        chooserOpener_ = &element;
    const bool changed = RunCommand([this, &element, command] {
        editor_.ClickElement(element.name, [this, &element, command](TColor current) {
            return PickColour(current, element, command->group, {});
        });
    });
    ShowVisibleChooser();
    if (changed)
        AnnounceColour(element);
}

void TForm1::ChooserButtonClick(std::string_view button)
{
    const ChooserOption* option = FindChooserOption(button);
    const PreviewElement* opener = chooserOpener_;
    const bool changed = RunCommand([this, button, option, opener] {
        editor_.ClickChooserButton(button, [this, option, opener](TColor current) {
            return PickColour(current, *opener, option->group, option->caption);
        });
    });
    ShowVisibleChooser();
    if (changed && opener)
        AnnounceColour(*opener);
}

// A chooser that opens takes the keyboard, opened by a key or a click alike; one that closes with
// the keyboard in it hands it back to the element that opened it.
void TForm1::ShowVisibleChooser()
{
    const std::optional<int> visible = editor_.VisibleChooser();
    QWidget* focus = focusWidget();
    const bool opens = visible && !choosers_[static_cast<std::size_t>(*visible)]->isVisible();
    for (std::size_t i = 0; i < choosers_.size(); ++i) {
        const bool show = visible == static_cast<int>(i);
        if (!show && choosers_[i]->isVisible() && choosers_[i]->isAncestorOf(focus))
            preview_->setFocus(Qt::OtherFocusReason);
        choosers_[i]->setVisible(show);
    }
    if (opens)
        choosers_[static_cast<std::size_t>(*visible)]->FocusFirstButton();
}

void TForm1::OpenFileMenu()
{
    fileMenu_->OpenFromKeyboard();
}

void TForm1::Undo()
{
    if (history_ && history_->Undo(model_)) {
        StepTaken();
        AnnounceChange(QStringLiteral("Отменено"));
    }
}

void TForm1::Redo()
{
    if (history_ && history_->Redo(model_)) {
        StepTaken();
        AnnounceChange(QStringLiteral("Повторено"));
    }
}

// What "X" of the visible chooser does, and the file menu closes with its submenu.
void TForm1::CloseMenusAndChooser()
{
    fileMenu_->CloseMenus();
    if (const std::optional<int> visible = editor_.VisibleChooser())
        ChooserButtonClick(Choosers()[static_cast<std::size_t>(*visible)].closeButton);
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

// Data that cannot be opened are taken with no action, so the pointer shows they cannot be
// dropped here, and a drop made all the same is answered with why.
void TForm1::JudgeDrag(QDropEvent& event) const
{
    event.setDropAction(DroppedFile(event.mimeData()) ? Qt::CopyAction : Qt::IgnoreAction);
    event.accept();
}

// The file opens once the drop is over: the program that dragged it is not kept waiting
// while a message or the error box is up.
void TForm1::dropEvent(QDropEvent* event)
{
    const std::optional<std::string> path = DroppedFile(event->mimeData());
    JudgeDrag(*event);
    QMetaObject::invokeMethod(this, [this, path] {
        if (path)
            RunCommand([this, &path] { fileMenu_->OpenFile(*path); });
        else
            dialogs_.Message(this, RefusedDropMessage());
    }, Qt::QueuedConnection);
}
