/*
 * Drives the real main window, from MainWindowTest with ScriptedDialogs, through edits, undo,
 * redo, built-ins, opened files and saves. It checks that closing asks the question exactly when
 * colours would be lost, and how every way of closing handles each answer. It also checks that the
 * recovery file under XDG_STATE_HOME follows each step, is written only after the step is painted,
 * and is kept at a logout. RecoveryAtStartTest starts new windows with files already in the state
 * folder, to cover the recovery offer and what happens to damaged files, links, and a folder that
 * cannot be made or is read only. Settle runs the event loop once, because the window writes its
 * file from a posted timer.
 */
#include "tform1.h"

#include "capture_scheme.h"
#include "clock_text.h"
#include "colour_history.h"
#include "failure_cause.h"
#include "main_window_fixture.h"
#include "open_scheme.h"
#include "system_call_faults.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>

#include <gmock/gmock.h>

#include <sys/mount.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Answer = Dialogs::Answer;

// The close question word for word. Whole strings are compared.
const QString kCloseQuestion = QStringLiteral("Цвета схемы изменены и не сохранены. Сохранить их?");

QString StateFolderPath()
{
    return QDir(QString::fromLocal8Bit(qgetenv("XDG_STATE_HOME"))).filePath(QStringLiteral("col-editor"));
}

// The recovery files in the state folder, without the locks of running editors.
QStringList RecoveryFiles()
{
    // Lock files are left out by the "*.col" pattern, and Hidden makes hidden names count.
    return QDir(StateFolderPath()).entryList({QStringLiteral("*.col")}, QDir::Files | QDir::Hidden);
}

// The group colours a scheme file holds.
GroupColours ColoursIn(const QString& path)
{
    // A fresh model, so nothing from the window leaks into what the file holds.
    PreviewModel model;
    SchemeText col;
    // A file that does not open as Applied fails the calling test and names the path.
    EXPECT_EQ(OpenSchemeFile(model, col, path.toStdString()), OpenResult::Applied) << path.toStdString();
    return TakeGroupColours(model);
}

QByteArray FileContents(const QString& path)
{
    QFile file(path);
    // Gives an empty array when the file cannot be opened.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A click on the workspace of a window, where no other element lies over it.
void ClickWorkspace(TForm1& form)
{
    const PreviewModel& model = form.Model();
    const QRect rect = WindowRect(model, *model.Find("Panel1"));
    // Rows are scanned top down and each row left to right. The first pixel whose hit test is
    // Panel1 is clicked, because other elements may cover parts of the panel's rectangle.
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (const PreviewElement* hit = model.HitTest(x, y); hit && hit->name == "Panel1") {
                // The rectangle's coordinates are used as they are for the click in the preview
                // widget.
                QTest::mouseClick(form.findChild<QWidget*>(QStringLiteral("preview")), Qt::LeftButton, {}, QPoint(x, y));
                return;
            }
        }
    }
    ADD_FAILURE() << "Panel1 cannot be clicked";
}

// The main window with the keyboard, and the ways a person closes it.
class UnsavedColoursTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        form.activateWindow();
        // Key presses go to the active window, so each test waits until the form is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        QCoreApplication::processEvents();
    }

public:
    // What the tables of ways below do to the window.
    using MainWindowTest::Click;
    using MainWindowTest::form;
    using MainWindowTest::PathIn;
    using MainWindowTest::Save;
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Keys go to the focused widget so that shortcuts resolve from there, and to the form when
        // nothing has focus.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &form, key, modifiers);
    }

protected:
    void Undo() { Press(Qt::Key_Z, Qt::ControlModifier); }
    void Redo() { Press(Qt::Key_Y, Qt::ControlModifier); }

    // Lets the window write or remove its recovery file, as it does once the event loop comes round.
    static void Settle() { QCoreApplication::processEvents(); }

    // Counts the form's closed signals. Built after the base class, so the form already exists.
    QSignalSpy closed{&form, &TForm1::closed};
};

// How a person closes the window.
struct CloseWay {
    const char* name;
    std::function<void(UnsavedColoursTest&)> close;
};

// The steps of the table below, as the user takes them.
enum class Step { Edit, CancelledEdit, Undo, Redo, Builtin, Open, Save, CancelledSave };

struct UnsavedCase {
    const char* name;
    std::vector<Step> steps;
    // Whether closing asks. The test also expects exactly one recovery file in that case and none
    // otherwise.
    bool asks;
};

// Opened files and applied built-ins become the saved colours: "a colour, then a built-in" asks
// nothing. Going back past them to bronze does ask, as in "a built-in undone back to bronze" and
// "a file opened, then undone back to bronze". A save followed by an undo asks, and the redo back
// to the saved colours asks nothing again.
const UnsavedCase kUnsavedCases[] = {
    {"nothing done", {}, false},
    {"a confirmed colour", {Step::Edit}, true},
    {"a cancelled colour dialog", {Step::CancelledEdit}, false},
    {"a colour undone", {Step::Edit, Step::Undo}, false},
    {"a colour undone and redone", {Step::Edit, Step::Undo, Step::Redo}, true},
    {"a built-in only", {Step::Builtin}, false},
    {"a colour, then a built-in", {Step::Edit, Step::Builtin}, false},
    {"a built-in undone back to bronze", {Step::Builtin, Step::Undo}, true},
    {"a colour saved", {Step::Edit, Step::Save}, false},
    {"a colour whose save was cancelled", {Step::Edit, Step::CancelledSave}, true},
    {"a colour saved, then undone", {Step::Edit, Step::Save, Step::Undo}, true},
    {"a colour saved, undone and redone", {Step::Edit, Step::Save, Step::Undo, Step::Redo}, false},
    {"a file opened", {Step::Edit, Step::Open}, false},
    {"a file opened, then a colour", {Step::Open, Step::Edit}, true},
    {"a file opened, then undone back to bronze", {Step::Open, Step::Undo}, true},
};

class UnsavedRuleInTheWindow : public UnsavedColoursTest, public testing::WithParamInterface<UnsavedCase> {
protected:
    void Take(Step step)
    {
        switch (step) {
        case Step::Edit: return EditWorkspaceColour();
        case Step::CancelledEdit: return EditWorkspaceColour(std::nullopt);
        case Step::Undo: return Undo();
        case Step::Redo: return Redo();
        case Step::Builtin: return ApplyFromMenu("tin");
        // classic.col is written at the start of the test, so this step finds it.
        case Step::Open: return OpenFromMenu(PathIn("classic.col"));
        case Step::Save: return Save(QStringLiteral("saved"), PathIn("saved"));
        // A nullopt path is the save dialog cancelled, as in the "the save dialog cancelled" row.
        case Step::CancelledSave: return Save(QStringLiteral("saved"), std::nullopt);
        }
    }
};

TEST_P(UnsavedRuleInTheWindow, ClosingAsksExactlyWhenColoursWouldBeLost)
{
    // The file is the classic built-in's lines, joined.
    WriteFile(PathIn("classic.col"), QByteArray::fromStdString(JoinLines(FindBuiltinScheme("classic").text)));
    for (const Step step : GetParam().steps)
        Take(step);
    // Lets the pending write or removal happen before the files are counted.
    Settle();
    EXPECT_EQ(RecoveryFiles().size(), GetParam().asks ? 1 : 0) << "a recovery file exactly while colours are unsaved";

    // When a question comes, Cancel keeps the window open. When none comes, the answer stays
    // unused and the window closes.
    dialogs.yesNoCancelAnswers = {Answer::Cancel};
    // The same click as the "X" way in kCloseWays.
    Click("FlatButton23");
    if (GetParam().asks) {
        EXPECT_THAT(dialogs.questions, ElementsAre(kCloseQuestion));
        EXPECT_EQ(closed.count(), 0);
    } else {
        EXPECT_THAT(dialogs.questions, IsEmpty());
        EXPECT_EQ(closed.count(), 1);
    }
    EXPECT_THAT(dialogs.errors, IsEmpty());
}

// No name generator: the row names hold spaces, which googletest does not accept in test names.
INSTANTIATE_TEST_SUITE_P(Sequences, UnsavedRuleInTheWindow, testing::ValuesIn(kUnsavedCases));

const CloseWay kCloseWays[] = {
    {"X", [](UnsavedColoursTest& test) { test.Click("FlatButton23"); }},
    {"Выход", [](UnsavedColoursTest& test) {
         // The "Выход" way takes two clicks, FlatButton25 and then FlatButton33.
         test.Click("FlatButton25");
         test.Click("FlatButton33");
     }},
    {"Ctrl+Q", [](UnsavedColoursTest& test) { test.Press(Qt::Key_Q, Qt::ControlModifier); }},
    {"the window manager's close", [](UnsavedColoursTest& test) { test.form.close(); }},
};

TEST_F(UnsavedColoursTest, CancelOnEveryWayOfClosingLeavesEverythingAsItWas)
{
    EditWorkspaceColour();
    Settle();
    const auto edited = Colours(model());
    const QStringList recovery = RecoveryFiles();
    ASSERT_EQ(recovery.size(), 1);

    // All the ways run against one window, so each must leave the colours, the file and the window
    // as they were for the next.
    for (const CloseWay& way : kCloseWays) {
        SCOPED_TRACE(way.name);
        // Questions from the previous way are cleared so each way is checked alone.
        dialogs.questions.clear();
        dialogs.yesNoCancelAnswers = {Answer::Cancel};
        way.close(*this);
        Settle();
        EXPECT_THAT(dialogs.questions, ElementsAre(kCloseQuestion));
        EXPECT_EQ(closed.count(), 0);
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(Colours(model()), edited);
        EXPECT_EQ(RecoveryFiles(), recovery);
        // Null when no save prompt was ever made. Otherwise it must stay hidden, since Cancel
        // starts no save.
        const auto* prompt = form.findChild<QWidget*>(QStringLiteral("mfile3"));  // made by the first save
        EXPECT_TRUE(prompt == nullptr || !prompt->isVisible());
    }
}

TEST_F(UnsavedColoursTest, NoEndsTheProgramAndTakesTheRecoveryFileAlong)
{
    for (const CloseWay& way : kCloseWays) {
        SCOPED_TRACE(way.name);
        // The previous way closed the window, so it is shown and made active again before keys or
        // clicks reach it.
        if (!form.isVisible()) {
            form.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
            form.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        }
        // The blue part is the close count: (7, 8, 0), then (7, 8, 1) and so on. Each edit differs
        // from the colour before it and is recorded as a step.
        EditWorkspaceColour(ComposeColor(7, 8, static_cast<int>(closed.count())));
        Settle();
        ASSERT_EQ(RecoveryFiles().size(), 1);
        const qsizetype closedBefore = closed.count();
        dialogs.yesNoCancelAnswers = {Answer::No};
        way.close(*this);
        Settle();
        EXPECT_EQ(closed.count(), closedBefore + 1);
        EXPECT_FALSE(form.isVisible());
        // Answering No closes the window and removes its recovery file.
        EXPECT_THAT(RecoveryFiles(), IsEmpty());
    }
}

TEST_F(UnsavedColoursTest, YesSavesAsSaveDoesAndEndsOnceTheFileIsWritten)
{
    EditWorkspaceColour();
    dialogs.yesNoCancelAnswers = {Answer::Yes};
    Click("FlatButton23");
    EXPECT_EQ(closed.count(), 0) << "not before the colours are saved";
    // After the answer, mfile1 and mfile3 are expected on screen; mfile3 is the prompt the first
    // save makes.
    EXPECT_TRUE(Shown("mfile1"));
    EXPECT_TRUE(Shown("mfile3"));

    // The path the save dialog will return, queued before the name prompt is confirmed.
    dialogs.saveAnswers.push_back(PathIn("kept"));
    Find<FlatEdit>("FlatEdit1")->setText(QStringLiteral("kept"));
    Click("FlatButton38");
    Settle();
    // The file on disk must equal the scheme captured from the model under the name typed.
    EXPECT_EQ(FileBytes(PathIn("kept.col")).toStdString(), JoinLines(CaptureScheme(model(), "kept")));
    EXPECT_EQ(closed.count(), 1);
    EXPECT_THAT(RecoveryFiles(), IsEmpty());
    EXPECT_THAT(dialogs.errors, IsEmpty());
}

// The file written but its folder not synced: the save says so, and the colours count as saved.
TEST_F(UnsavedColoursTest, ASaveWhoseFolderCouldNotBeSyncedSaysSoAndCountsAsSaved)
{
    // The first save runs under a plan that injects no fault, only to record the system calls
    // made. The index of the first Fsync after the Rename is the call the second save will fail.
    std::size_t folderSync = 0;
    {
        sys::FaultPlan plan;
        Save(QStringLiteral("first"), PathIn("first"));
        const std::vector<sys::Call>& made = plan.Made();
        const auto renamed = std::ranges::find(made, sys::Call::Rename);
        ASSERT_NE(renamed, made.end());
        folderSync = static_cast<std::size_t>(std::find(renamed, made.end(), sys::Call::Fsync) - made.begin());
        // The index must be within the calls recorded, or no such Fsync was found.
        ASSERT_LT(folderSync, made.size());
    }
    EditWorkspaceColour();
    Settle();
    {
        // The same call index fails with EIO in the second save.
        sys::FaultPlan plan({{folderSync, EIO}});
        Save(QStringLiteral("second"), PathIn("second"));
    }
    EXPECT_EQ(FileBytes(PathIn("second.col")).toStdString(), JoinLines(CaptureScheme(model(), "second")));
    EXPECT_THAT(dialogs.errors, IsEmpty());
    // A message instead of an error: the file was written.
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_TRUE(dialogs.messages.front().startsWith(QStringLiteral("Схема сохранена в файл ") + PathIn("second.col") + u'.'));
    EXPECT_TRUE(dialogs.messages.front().endsWith(QString::fromStdString(FailureCause(EIO, FailedOn::Folder))));
    Settle();
    // Counted as saved, so closing asks nothing.
    Click("FlatButton23");
    EXPECT_THAT(dialogs.questions, IsEmpty());
    EXPECT_EQ(closed.count(), 1);
}

struct SaveNotDone {
    const char* name;
    std::function<void(UnsavedColoursTest&)> abandon;
    // Errors the row expects from its failed save.
    int errors;
};

const SaveNotDone kSavesNotDone[] = {
    {"the name prompt closed", [](UnsavedColoursTest& test) { test.Click("FlatButton39"); }, 0},
    {"the save dialog cancelled", [](UnsavedColoursTest& test) { test.Save(QStringLiteral("kept"), std::nullopt); }, 0},
    {"the file not written", [](UnsavedColoursTest& test) {
         // "plain" is a regular file, so plain/kept cannot be created and the save reports one
         // error.
         WriteFile(test.PathIn("plain"), "a file, no folder");
         test.Save(QStringLiteral("kept"), test.PathIn("plain/kept"));
     }, 1},
};

// Once the save is not done the program runs on with its colours, and a later save does not end it.
TEST_F(UnsavedColoursTest, YesThenACancelledPromptOrDialogOrAFailedSaveKeepsTheProgramRunning)
{
    for (const SaveNotDone& row : kSavesNotDone) {
        SCOPED_TRACE(row.name);
        dialogs.errors.clear();
        // The blue part is the number of colour dialogs opened so far, so each row's edit differs
        // from the last.
        EditWorkspaceColour(ComposeColor(9, 9, static_cast<int>(dialogs.colourDialogOpenedOn.size())));
        const auto edited = Colours(model());
        dialogs.yesNoCancelAnswers = {Answer::Yes};
        Click("FlatButton23");
        row.abandon(*this);
        Settle();
        EXPECT_EQ(closed.count(), 0);
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(Colours(model()), edited);
        EXPECT_EQ(dialogs.errors.size(), static_cast<std::size_t>(row.errors));
        // Still unsaved, so the recovery file stays.
        EXPECT_EQ(RecoveryFiles().size(), 1);

        // A distinct path for each row. This save clears the unsaved mark but does not close the
        // window, because only the save the answer began would have done that.
        Save(QStringLiteral("later"), folder.filePath(QStringLiteral("later-%1").arg(QString::fromUtf8(row.name))));
        Settle();
        EXPECT_EQ(closed.count(), 0);
        EXPECT_THAT(RecoveryFiles(), IsEmpty());
    }
}

TEST_F(UnsavedColoursTest, ALogoutIsNeverHeldUpAndKeepsUnsavedColoursForTheNextStart)
{
    EditWorkspaceColour();
    // CommitSession writes the file at once, so no Settle comes before the count.
    form.CommitSession();
    const QStringList recovery = RecoveryFiles();
    ASSERT_EQ(recovery.size(), 1) << "written at once, not when the event loop comes round";
    // The file holds the current colours.
    EXPECT_EQ(ColoursIn(QDir(StateFolderPath()).filePath(recovery.front())), TakeGroupColours(model()));

    // The close that follows a commit asks nothing and leaves the file for the next start.
    form.close();
    Settle();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_THAT(dialogs.questions, IsEmpty());
    EXPECT_EQ(RecoveryFiles(), recovery);
}

// A logout called off, and the user goes on: closing asks again.
TEST_F(UnsavedColoursTest, AStepAfterALogoutWasCalledOffAsksAgainOnClosing)
{
    EditWorkspaceColour();
    form.CommitSession();
    // A step after the commit, so the colours are unsaved again.
    EditWorkspaceColour(ComposeColor(4, 5, 6));
    dialogs.yesNoCancelAnswers = {Answer::Cancel};
    Click("FlatButton23");
    EXPECT_THAT(dialogs.questions, ElementsAre(kCloseQuestion));
    EXPECT_EQ(closed.count(), 0);
}

TEST_F(UnsavedColoursTest, TheRecoveryFileFollowsEveryStep)
{
    EditWorkspaceColour();
    Settle();
    ASSERT_EQ(RecoveryFiles().size(), 1);
    // The path is kept, to check that later writes go to the same file.
    const QString path = QDir(StateFolderPath()).filePath(RecoveryFiles().front());
    EXPECT_EQ(ColoursIn(path), TakeGroupColours(model()));

    // "lead" becomes the saved colours, and the edit after it is unsaved.
    ApplyFromMenu("lead");
    EditWorkspaceColour(ComposeColor(200, 100, 50));
    Settle();
    EXPECT_EQ(ColoursIn(path), TakeGroupColours(model()));
    Undo();
    Settle();
    // The first undo goes back to lead, where nothing is unsaved. The second goes back to the edit
    // before lead, and the file is written again at the same path.
    EXPECT_THAT(RecoveryFiles(), IsEmpty()) << "back to the last built-in";
    Undo();
    Settle();
    EXPECT_EQ(ColoursIn(path), TakeGroupColours(model()));
}

// Notes, at each repaint of the preview, whether the recovery file was there yet.
class RecoveryAtPaint : public QObject {
public:
    std::vector<bool> kept;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Notes whether a recovery file exists at each paint of the preview.
        if (event->type() == QEvent::Paint)
            kept.push_back(!RecoveryFiles().isEmpty());
        // Returns false, so each paint still reaches the preview.
        return false;
    }
};

TEST_F(UnsavedColoursTest, TheRecoveryFileIsWrittenOnceTheStepIsPainted)
{
    RecoveryAtPaint paints;
    preview->installEventFilter(&paints);
    EditWorkspaceColour();
    // Right after the step there is no file yet, since the write waits for the timer.
    ASSERT_THAT(RecoveryFiles(), IsEmpty()) << "not written within the step";
    while (RecoveryFiles().isEmpty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    ASSERT_FALSE(paints.kept.empty());
    // The first paint came before the file.
    EXPECT_FALSE(paints.kept.front()) << "the step was painted first";
}

// An editor started while colours of one that was killed wait in the state folder.
class RecoveryAtStartTest : public testing::Test {
protected:
    void LeaveColours(std::string_view scheme)
    {
        // A slot file and its lock, as a killed editor leaves them, holding the named scheme under
        // the name "recovered".
        ASSERT_TRUE(QDir().mkpath(StateFolderPath()));
        PreviewModel model;
        ApplyScheme(model, FindBuiltinScheme(scheme).text, kBuiltinFirstDataLine);
        left = QDir(StateFolderPath()).filePath(QStringLiteral("recovery-1.col"));
        WriteFile(left, QByteArray::fromStdString(JoinLines(CaptureScheme(model, "recovered"))));
        WriteFile(QDir(StateFolderPath()).filePath(QStringLiteral("recovery-1.lock")), "999999999\n");
    }

    // With a file named, as the command line names one.
    void Start(const QString& fileOnceShown = {})
    {
        // Each call builds a new window in the optional and replaces any earlier one.
        form.emplace(dialogs);
        if (!fileOnceShown.isEmpty())
            form->OpenOnceShown(QFile::encodeName(fileOnceShown).toStdString());
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&*form));
        QCoreApplication::processEvents();
    }

    QString Question() const
    {
        // Built from the file's modification time in the system locale, and read before Start so
        // it stays the time of the colours that were left.
        const QDateTime written = QFileInfo(left).lastModified();
        const QLocale locale = QLocale::system();
        return QStringLiteral("Восстановить несохранённые цвета от %1 %2?")
            .arg(DateText(written.date(), locale), TimeText(written.time(), locale));
    }

    QString left;
    ScriptedDialogs dialogs;
    std::optional<TForm1> form;
};

TEST_F(RecoveryAtStartTest, YesBringsTheColoursBackAsOneUnsavedStep)
{
    LeaveColours("multifund");
    // Built before Start.
    const QString question = Question();
    dialogs.confirmAnswers = {Dialogs::Answer::Yes};
    Start();
    EXPECT_THAT(dialogs.questions, ElementsAre(question));
    EXPECT_EQ(Colours(form->Model()), ColoursOf("multifund"));
    EXPECT_EQ(ColoursIn(left), TakeGroupColours(form->Model())) << "still kept: the colours are unsaved";

    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*form));
    QTest::keyClick(&*form, Qt::Key_Z, Qt::ControlModifier);
    // The recovered colours are one step: a single undo gives bronze, and the redo makes them
    // unsaved again for the close question.
    EXPECT_EQ(Colours(form->Model()), ColoursOf("bronze"));
    QTest::keyClick(&*form, Qt::Key_Y, Qt::ControlModifier);

    dialogs.yesNoCancelAnswers = {Answer::Cancel};
    form->close();
    EXPECT_THAT(dialogs.questions, ElementsAre(question, kCloseQuestion));
}

TEST_F(RecoveryAtStartTest, NoDeletesTheFileAndKeepsBronze)
{
    LeaveColours("multifund");
    dialogs.confirmAnswers = {Dialogs::Answer::No};
    Start();
    EXPECT_EQ(dialogs.questions.size(), 1U);
    EXPECT_EQ(Colours(form->Model()), ColoursOf("bronze"));
    // Answering No removes the left file.
    EXPECT_THAT(RecoveryFiles(), IsEmpty());
    form->close();
    EXPECT_EQ(dialogs.questions.size(), 1U) << "nothing unsaved";
}

// Started with a file while a killed editor's colours wait: the file opens first, so the colours
// taken back stand on top of it, unsaved, and each undo goes one step further back.
TEST_F(RecoveryAtStartTest, WithAStartFileTheColoursComeBackOverTheFile)
{
    LeaveColours("multifund");
    const QTemporaryDir folder;
    const QString tin = folder.filePath(QStringLiteral("tin.col"));
    WriteFile(tin, QByteArray::fromStdString(JoinLines(FindBuiltinScheme("tin").text)));
    dialogs.confirmAnswers = {Dialogs::Answer::Yes};
    Start(tin);
    ASSERT_EQ(dialogs.questions.size(), 1U);
    EXPECT_EQ(Colours(form->Model()), ColoursOf("multifund"));
    EXPECT_EQ(ColoursIn(left), TakeGroupColours(form->Model())) << "still kept: the colours are unsaved";

    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*form));
    QTest::keyClick(&*form, Qt::Key_Z, Qt::ControlModifier);
    // The first undo gives the start file's tin, and the second gives bronze.
    EXPECT_EQ(Colours(form->Model()), ColoursOf("tin"));
    QTest::keyClick(&*form, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Colours(form->Model()), ColoursOf("bronze"));
}

TEST_F(RecoveryAtStartTest, ARunningEditorsColoursAreNotOffered)
{
    Start();
    dialogs.colourAnswers = {kEditedColour};
    ClickWorkspace(*form);
    QCoreApplication::processEvents();
    // The first window's own recovery file.
    ASSERT_EQ(RecoveryFiles().size(), 1);

    ScriptedDialogs secondDialogs;
    TForm1 second(secondDialogs);
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
    QCoreApplication::processEvents();
    EXPECT_THAT(secondDialogs.questions, IsEmpty());
    EXPECT_EQ(Colours(second.Model()), ColoursOf("bronze"));
    // The second window offers nothing and writes nothing while its colours are not edited.
    EXPECT_EQ(RecoveryFiles().size(), 1);
}

// Put away with Esc, the window's close or Alt+F4, the question is not answered: the colours wait
// for the next start, and this editor keeps its own colours beside them.
TEST_F(RecoveryAtStartTest, PuttingTheQuestionAwayKeepsTheColoursForTheNextStart)
{
    LeaveColours("multifund");
    const QString question = Question();
    dialogs.confirmAnswers = {Answer::Cancel};
    Start();
    EXPECT_EQ(Colours(form->Model()), ColoursOf("bronze"));
    // Cancel keeps the left file and keeps bronze.
    EXPECT_EQ(RecoveryFiles().size(), 1);

    dialogs.colourAnswers = {kEditedColour};
    ClickWorkspace(*form);
    QCoreApplication::processEvents();
    // The window writes its own file in another slot.
    EXPECT_EQ(RecoveryFiles().size(), 2) << "its own colours beside the ones left";
    dialogs.yesNoCancelAnswers = {Answer::No};
    form->close();
    form.reset();
    // No removes only this window's file, so the one that was left remains.
    ASSERT_EQ(RecoveryFiles().size(), 1);

    dialogs.questions.clear();
    dialogs.confirmAnswers = {Answer::Yes};
    Start();
    // The same question, because the left file was not changed.
    EXPECT_THAT(dialogs.questions, ElementsAre(question));
    EXPECT_EQ(Colours(form->Model()), ColoursOf("multifund"));
}

// Set aside without a question, and said once, naming where it went.
TEST_F(RecoveryAtStartTest, ADamagedFileIsSetAsideWithoutAQuestionAndSaidOnce)
{
    ASSERT_TRUE(QDir().mkpath(StateFolderPath()));
    // A file cut short, under a slot's name.
    WriteFile(QDir(StateFolderPath()).filePath(QStringLiteral("recovery-1.col")), "ColourScheme\r\ncut short");
    Start();
    EXPECT_THAT(dialogs.questions, IsEmpty());
    const QStringList aside = RecoveryFiles();
    ASSERT_EQ(aside.size(), 1);
    // It was moved to a name that starts with "damaged-".
    EXPECT_TRUE(aside.front().startsWith(QStringLiteral("damaged-"))) << aside.front().toStdString();
    EXPECT_THAT(dialogs.messages, ElementsAre(QStringLiteral("Повреждённые файлы восстановления отложены, цвета из них не вернуть:\n")
                                              + QDir(StateFolderPath()).filePath(aside.front())));

    form.reset();
    dialogs.messages.clear();
    Start();
    // The second start finds no damaged file under a slot's name, so it says nothing.
    EXPECT_THAT(dialogs.messages, IsEmpty()) << "said when it happened only";
}

// The state folder cannot be made: said once in the window, with the folder and the cause, and
// once on standard error, when there are unsaved colours to keep; the editing goes on.
TEST_F(RecoveryAtStartTest, AStateFolderThatCannotBeMadeIsSaidOnceInTheWindowAndOnStandardError)
{
    const QTemporaryDir folder;
    WriteFile(folder.filePath(QStringLiteral("plain")), "a file where the folder would be");
    // The state path points below a regular file, so the col-editor folder cannot be made.
    qputenv("XDG_STATE_HOME", folder.filePath(QStringLiteral("plain")).toLocal8Bit());
    const QString stateFolder = StateFolderPath();
    testing::internal::CaptureStderr();
    Start();
    dialogs.colourAnswers = {kEditedColour, ComposeColor(3, 2, 1)};
    // Two edits, each followed by two passes of the loop. The second failure must add nothing,
    // either on standard error or in the window.
    for (int edit = 0; edit < 2; ++edit) {
        ClickWorkspace(*form);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    const std::string said = testing::internal::GetCapturedStderr();
    // One newline, so one line on standard error.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_THAT(said, testing::HasSubstr(stateFolder.toStdString()));
    EXPECT_THAT(dialogs.errors, ElementsAre(QStringLiteral("Не удаётся записать файл восстановления в папку %1: если редактор "
                                                           "завершится аварийно, несохранённые цвета будут потеряны.\n"
                                                           "Часть пути не является папкой.")
                                                .arg(stateFolder)));
    // Editing goes on: the second colour is in the model.
    EXPECT_EQ(form->Model().GroupColour(ColourGroup::WorkspaceBackground), ComposeColor(3, 2, 1));
}

// A link in the state folder leads to a person's scheme: it is neither offered nor written, it
// is named once, and the colours are kept in the next slot.
TEST_F(RecoveryAtStartTest, ALinkInTheStateFolderIsLeftAloneAndNamedOnce)
{
    const QTemporaryDir docs;
    const QString theirs = docs.filePath(QStringLiteral("my.col"));
    const QByteArray theirBytes = QByteArray::fromStdString(JoinLines(FindBuiltinScheme("multifund").text));
    WriteFile(theirs, theirBytes);
    ASSERT_TRUE(QDir().mkpath(StateFolderPath()));
    const QString link = QDir(StateFolderPath()).filePath(QStringLiteral("recovery-1.col"));
    // recovery-1.col is a link to a file outside the state folder.
    ASSERT_TRUE(QFile::link(theirs, link));

    Start();
    EXPECT_THAT(dialogs.questions, IsEmpty());
    EXPECT_THAT(dialogs.messages, ElementsAre(QStringLiteral("Редактор не читает и не меняет эти файлы в папке восстановления: "
                                                             "это ссылки, файлы другой учётной записи или не обычные файлы.\n")
                                              + link));
    dialogs.colourAnswers = {kEditedColour};
    ClickWorkspace(*form);
    QCoreApplication::processEvents();
    // The link keeps its name and the window's colours go to recovery-2.col.
    EXPECT_THAT(RecoveryFiles(), ElementsAre(QStringLiteral("recovery-1.col"), QStringLiteral("recovery-2.col")));
    EXPECT_EQ(ColoursIn(QDir(StateFolderPath()).filePath(QStringLiteral("recovery-2.col"))), TakeGroupColours(form->Model()));
    dialogs.yesNoCancelAnswers = {Answer::No};
    form->close();
    // After the close, the link still points at the same target and the target's bytes are
    // unchanged.
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), theirs);
    EXPECT_EQ(FileContents(theirs), theirBytes);
    EXPECT_THAT(dialogs.errors, IsEmpty());
}

// A state folder on a disk that is read only: the colours in it are offered all the same, and
// once taken back the window says that a crash would leave only those, and why.
TEST_F(RecoveryAtStartTest, ColoursInAReadOnlyFolderAreOfferedAndTheMessageSaysWhatACrashLeaves)
{
    LeaveColours("multifund");
    const QString question = Question();
    const QDateTime written = QFileInfo(left).lastModified();
    const std::string state = QFile::encodeName(StateFolderPath()).toStdString();
    // Needs root, a new mount namespace with private propagation, and a bind mount of the state
    // folder onto itself. Without these the test is skipped.
    if (::geteuid() != 0 || ::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
        || ::mount(state.c_str(), state.c_str(), nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "the folder cannot be made read only here";
    // Remounts the bind read only, and notes whether that worked.
    const bool readOnly = ::mount(nullptr, state.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    if (readOnly) {
        dialogs.confirmAnswers = {Answer::Yes};
        Start();
        // Two passes of the loop let the taken-back colours try to be written and fail.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_THAT(dialogs.questions, ElementsAre(question));
        EXPECT_EQ(Colours(form->Model()), ColoursOf("multifund"));
        const QLocale locale = QLocale::system();
        EXPECT_THAT(dialogs.errors,
                    ElementsAre(QStringLiteral("Не удаётся записать файл восстановления в папку %1: если редактор завершится "
                                               "аварийно, вернуть можно будет только цвета от %2 %3.\n"
                                               "Диск доступен только для чтения: выберите другой диск.")
                                    .arg(StateFolderPath(), DateText(written.date(), locale), TimeText(written.time(), locale))));
        // The window is destroyed while the folder is still mounted read only.
        form.reset();
    }
    ::umount(state.c_str());
    ASSERT_TRUE(readOnly);
}

} // namespace
