/*
 * Tests EditingSession without a window. The fixture loads bronze into a PreviewModel and gives
 * the session ScriptedDialogs, which hand out queued answers and record each question asked. Its
 * callbacks run each command and then record it, and they count the saves started and the closes
 * asked for. The parameterised suites check MayClose after each earlier state and answer, and
 * which SaveEnded results close the window after a yes. The last test walks undo and redo against
 * the saved mark. Each check counts the recovery files in the col-editor folder under
 * XDG_STATE_HOME after the event loop has run once.
 */
#include "editing_session.h"

#include "apply_scheme.h"
#include "builtin_schemes.h"
#include "scripted_dialogs.h"

#include <QCoreApplication>
#include <QDir>

#include <gmock/gmock.h>

#include <optional>
#include <ostream>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Answer = Dialogs::Answer;

// The session's close question word for word, because ElementsAre compares whole strings.
const QString kCloseQuestion = QStringLiteral("Цвета схемы изменены и не сохранены. Сохранить их?");
// The colour Edit sets. The undo and redo test expects the model to hold it again after a redo.
constexpr TColor kEdited = ComposeColor(1, 2, 3);

// The recovery files in this test's state folder, without the locks of running editors.
qsizetype RecoveryFiles()
{
    // XDG_STATE_HOME is read on each call, so the folder is always the one the environment names
    // at that moment.
    const QDir folder(QDir(QString::fromLocal8Bit(qgetenv("XDG_STATE_HOME"))).filePath(QStringLiteral("col-editor")));
    // Only "*.col" names count, which leaves out the lock files. Hidden is included so that a
    // hidden name is counted too.
    return folder.entryList({QStringLiteral("*.col")}, QDir::Files | QDir::Hidden).size();
}

// A session as the window starts one, in bronze, with no window: its commands run as they come.
class EditingSessionTest : public testing::Test {
protected:
    // The scheme is applied before Begin, so the session starts with bronze already in the model.
    // This is why the first Undo in the undo and redo test has nothing to undo.
    EditingSessionTest()
    {
        ApplyScheme(model, FindBuiltinScheme("bronze").text, kBuiltinFirstDataLine);
        session.OfferRecovery();  // takes the slot in the state folder; nothing was left to offer
        session.Begin();
    }

    // A colour changed by a command: one step.
    void Edit()
    {
        model.SetGroupColour(ColourGroup::WorkspaceBackground, kEdited);
        // Record is expected to report the change as a new step.
        EXPECT_TRUE(session.Record());
    }

    // Lets the session write or remove its recovery file, as it does once the event loop comes round.
    static void Settle() { QCoreApplication::processEvents(); }

    // Members are built in declaration order, so the model, the dialogs and both counters exist
    // before the session, which takes them in its initializer.
    PreviewModel model;
    ScriptedDialogs dialogs;
    int savesStarted = 0;
    int closes = 0;
    // runCommand runs each command at once and then records it, so a command given to the session
    // leaves a step before control returns to the test.
    EditingSession session{model, dialogs, nullptr,
                           {.runCommand = [this](const std::function<void()>& command) {
                                command();
                                session.Record();
                            },
                            .startSave = [this] { ++savesStarted; },
                            .close = [this] { ++closes; }}};
};

// What came before the window was closed.
enum class Before { Saved, Unsaved, UndoneToSaved, LoggingOutSaved, LoggingOutUnsaved, LogoutCalledOff };

// One row of the close table. A row with no answer expects no question at all.
struct CloseCase {
    const char* name;
    Before before;
    std::optional<Answer> answer;  // nothing: no question is to be asked
    bool mayClose;
    bool saveStarted;
    qsizetype recoveryFilesAfter;  // once the window closed, where it may

    friend void PrintTo(const CloseCase& test, std::ostream* out) { *out << test.name; }
};

// Worked rows: in UnsavedYes, the answer starts a save, so MayClose is false and the file stays
// (1) until that save ends. In LoggingOutUnsaved, no question is asked and the close is allowed,
// but the file is kept (1) for the next start. In LogoutCalledOff, a step after the commit makes
// the session ask again.
const CloseCase kCloseCases[] = {
    {"Saved", Before::Saved, std::nullopt, true, false, 0},
    {"UnsavedYes", Before::Unsaved, Answer::Yes, false, true, 1},
    {"UnsavedNo", Before::Unsaved, Answer::No, true, false, 0},
    {"UnsavedCancel", Before::Unsaved, Answer::Cancel, false, false, 1},
    {"UndoneToSaved", Before::UndoneToSaved, std::nullopt, true, false, 0},
    {"LoggingOutSaved", Before::LoggingOutSaved, std::nullopt, true, false, 0},
    {"LoggingOutUnsaved", Before::LoggingOutUnsaved, std::nullopt, true, false, 1},
    {"LogoutCalledOffYes", Before::LogoutCalledOff, Answer::Yes, false, true, 1},
    {"LogoutCalledOffNo", Before::LogoutCalledOff, Answer::No, true, false, 0},
    {"LogoutCalledOffCancel", Before::LogoutCalledOff, Answer::Cancel, false, false, 1},
};

class CloseQuestionTest : public EditingSessionTest, public testing::WithParamInterface<CloseCase> {
protected:
    // Puts the session in the state a row names, using only the session's own calls.
    void Prepare(Before before)
    {
        switch (before) {
        case Before::Saved:
            return;
        case Before::Unsaved:
            return Edit();
        case Before::UndoneToSaved:
            Edit();
            EXPECT_TRUE(session.Undo());
            return;
        case Before::LoggingOutSaved:
            // A commit with nothing unsaved.
            return session.CommitSession();
        case Before::LoggingOutUnsaved:
            Edit();
            return session.CommitSession();
        // A commit, then a further colour recorded as a new step: the user went on after the
        // logout was called off.
        case Before::LogoutCalledOff:
            Edit();
            session.CommitSession();
            model.SetGroupColour(ColourGroup::WorkspaceBackground, ComposeColor(4, 5, 6));
            EXPECT_TRUE(session.Record());
            return;
        }
    }
};

TEST_P(CloseQuestionTest, AsksExactlyWhenColoursWouldBeLostAndSettlesTheRecoveryFile)
{
    const CloseCase& test = GetParam();
    // Settle runs after Prepare, so a recovery file already stands before the question is asked.
    Prepare(test.before);
    Settle();
    // Answers are queued only for rows that expect a question.
    if (test.answer)
        dialogs.yesNoCancelAnswers = {*test.answer};

    EXPECT_EQ(session.MayClose(), test.mayClose);
    // Closing follows only an allowed close, in the order the window uses.
    if (test.mayClose)
        session.Closing();
    Settle();

    if (test.answer)
        EXPECT_THAT(dialogs.questions, ElementsAre(kCloseQuestion));
    else
        EXPECT_THAT(dialogs.questions, IsEmpty());
    EXPECT_EQ(savesStarted, test.saveStarted ? 1 : 0);
    // The close callback is counted only after a save ends written, and no SaveEnded is called in
    // this test.
    EXPECT_EQ(closes, 0) << "nothing was saved";
    EXPECT_EQ(RecoveryFiles(), test.recoveryFilesAfter);
    EXPECT_THAT(dialogs.errors, IsEmpty());
}

// The generator turns row names into test names. Googletest needs these to be unique and made of
// letters, digits and underscores, and each row name here is.
INSTANTIATE_TEST_SUITE_P(Cases, CloseQuestionTest, testing::ValuesIn(kCloseCases),
                         [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

// "Да" to the question, then the saves that end: only a written file closes the window, and only
// the save that "Да" began.
struct SaveAfterYesCase {
    const char* name;
    std::vector<bool> written;  // each save that ends, in turn
    int closes;
    bool unsaved;

    friend void PrintTo(const SaveAfterYesCase& test, std::ostream* out) { *out << test.name; }
};

class SaveAfterYesTest : public EditingSessionTest, public testing::WithParamInterface<SaveAfterYesCase> {};

TEST_P(SaveAfterYesTest, ClosesOnceTheColoursAreWritten)
{
    const SaveAfterYesCase& test = GetParam();
    Edit();
    dialogs.yesNoCancelAnswers = {Answer::Yes};
    ASSERT_FALSE(session.MayClose());
    // Each entry ends one save, in order, with whether its file was written.
    for (const bool written : test.written)
        session.SaveEnded(written);
    Settle();

    EXPECT_EQ(closes, test.closes);
    EXPECT_EQ(session.IsUnsaved(), test.unsaved);
    EXPECT_EQ(RecoveryFiles(), test.unsaved ? 1 : 0);
}

// NotWrittenThenWritten gives 0 closes: the failed save ends the close that the answer began, and
// the later written save only clears the unsaved mark. WrittenTwice still gives 1 close.
INSTANTIATE_TEST_SUITE_P(Saves, SaveAfterYesTest,
                         testing::Values(SaveAfterYesCase{"Written", {true}, 1, false},
                                         SaveAfterYesCase{"NotWritten", {false}, 0, true},
                                         SaveAfterYesCase{"NotWrittenThenWritten", {false, true}, 0, false},
                                         SaveAfterYesCase{"WrittenTwice", {true, true}, 1, false}),
                         [](const testing::TestParamInfo<SaveAfterYesCase>& info) { return std::string(info.param.name); });

// Edit, then MarkSaved, then Undo back to bronze: bronze differs from the saved colours, so they
// are unsaved. Redo returns to them, and a second Redo has nothing left.
TEST_F(EditingSessionTest, UndoAndRedoWalkTheHistoryAndItsSavedState)
{
    const TColor bronze = model.GroupColour(ColourGroup::WorkspaceBackground);
    EXPECT_FALSE(session.Undo()) << "nothing to undo at the start";
    Edit();
    session.MarkSaved();
    EXPECT_FALSE(session.IsUnsaved());
    EXPECT_TRUE(session.Undo());
    EXPECT_EQ(model.GroupColour(ColourGroup::WorkspaceBackground), bronze);
    EXPECT_TRUE(session.IsUnsaved()) << "bronze is no longer the saved colours";
    EXPECT_TRUE(session.Redo());
    EXPECT_EQ(model.GroupColour(ColourGroup::WorkspaceBackground), kEdited);
    EXPECT_FALSE(session.IsUnsaved());
    EXPECT_FALSE(session.Redo());
}

} // namespace
