#include "editor_test.h"
#include "file_contents.h"
#include "scheme_colours.h"
#include "wait_until.h"
#include "window_points.h"

#include <QColor>
#include <QFile>
#include <QProcessEnvironment>
#include <QString>

#include <gtest/gtest.h>

#include <array>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

constexpr int kDefaultRounds = 10;
// The editor's resident memory after the last round may exceed that after this round by kMemoryAllowance:
// what one-time caches fill has been filled by then.
constexpr int kSettledRound = 10;
constexpr long kMemoryAllowanceKilobytes = 2048;

int Rounds()
{
    bool isNumber = false;
    const int rounds = QProcessEnvironment::systemEnvironment().value(QStringLiteral("SOAK_ROUNDS")).toInt(&isNumber);
    return isNumber && rounds > 0 ? rounds : kDefaultRounds;
}

constexpr std::array<std::string_view, 8> kSchemes{"tin",    "lead",    "copper", "classic",
                                                   "bronze", "RODazaz", "RUvozO", "multifund"};

// A screen background for each round, unlike those of the built-in schemes and of the round before.
QColor RoundColour(int round)
{
    return QColor::fromRgb(20 + (round * 37) % 200, 40 + (round * 53) % 180, 60 + (round * 71) % 160);
}

void WriteFile(const QString& path, const std::string& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        throw std::runtime_error("cannot write " + path.toStdString());
}

// One editor, started once, used round after round as a person uses it: schemes from the menu,
// a colour typed into the colour dialog, files saved and opened through paths typed whole, and the
// message and error boxes of files that are no scheme. The rounds must not wear the program down.
class Soak : public EditorTest {
protected:
    Soak()
        : EditorTest(QStringLiteral("soak"))
    {
    }

    void SetUp() override
    {
        EditorTest::SetUp();
        if (HasFatalFailure())
            return;
        WriteFile(notes_, "shopping: bread, milk\r\n");
        // Entry 0, the line below "Data", begins "1x2": no integer.
        std::string bad = SchemeColours::Builtin("bronze").SavedFile("bad");
        bad.replace(bad.find("\r\n", bad.find("Data")) + 2, 3, "1x2");
        WriteFile(badLine_, bad);
    }

    // Save a built-in scheme with a colour of the user's under a new name, apply another, open
    // the saved file again.
    void SaveAndOpenRound(int round)
    {
        const std::string_view scheme = kSchemes[round % kSchemes.size()];
        const std::string_view other = kSchemes[(round + 3) % kSchemes.size()];
        const SchemeColours edited =
            SchemeColours::Builtin(scheme).With(ColourGroup::WorkspaceBackground, RoundColour(round));
        const SchemeColours otherColours = SchemeColours::Builtin(other);
        ASSERT_FALSE(WindowPoints::LookAlike(edited, otherColours)) << "no sample point tells " << other << " apart";
        const QString name = QStringLiteral("round %1").arg(round);
        const QString path = folder_.filePath(QStringLiteral("r%1").arg(round));

        user_->ApplyBuiltinScheme(scheme);
        ASSERT_TRUE(user_->Shows(SchemeColours::Builtin(scheme)));
        user_->PickColour(WindowPoints::kScreenBackground, RoundColour(round));
        ASSERT_TRUE(user_->Shows(edited));

        // A file whose name begins with the typed one, so that the file dialog's completer offers it
        // when Enter is pressed: Enter takes what was typed all the same.
        const QString offered = path + QStringLiteral("-older.col");
        WriteFile(offered, "older");
        user_->SaveAs(name, path);
        WaitUntil("the saved file", [&] { return FileContents(path + ".col").size() > 0; });
        EXPECT_EQ(FileContents(path + ".col").toStdString(), edited.SavedFile(name.toStdString()));
        EXPECT_EQ(FileContents(offered), "older");

        user_->ApplyBuiltinScheme(other);
        ASSERT_TRUE(user_->Shows(otherColours));
        user_->Open(path + ".col");
        EXPECT_TRUE(user_->Shows(edited));
    }

    // A file that is no scheme gets a message, and the Open command closes the menu; a file with a
    // bad line gets the error box, and the menu stays open for another try.
    void OpenFilesThatFail()
    {
        user_->OpenAndCloseTheBox(notes_);
        user_->OpenAndCloseTheBox(badLine_);
        user_->CloseFileMenu();
    }

    const QString notes_ = folder_.filePath(QStringLiteral("notes.col"));
    const QString badLine_ = folder_.filePath(QStringLiteral("bad.col"));
};

// Ends with "Выход", so that a sanitizer build's editor checks for leaks on its way out.
TEST_F(Soak, RoundsOfSavingAndOpeningInOneRunningEditor)
{
    const int rounds = Rounds();
    long settledMemory = 0;
    long lastMemory = 0;
    // A failed round leaves the editor in a state the next round cannot build on: the test ends there.
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round) + " of " + std::to_string(rounds));
        try {
            SaveAndOpenRound(round);
            if (!HasFailure())
                OpenFilesThatFail();
            lastMemory = session_->Editor().ResidentKilobytes();
            if (round + 1 == kSettledRound)
                settledMemory = lastMemory;
        } catch (const std::exception& failure) {
            ADD_FAILURE() << failure.what();
        }
    }
    ASSERT_FALSE(HasFailure());
    std::cout << "col-editor's resident memory: " << settledMemory << " KB after round " << kSettledRound << ", "
              << lastMemory << " KB after round " << rounds << std::endl;
#ifndef __SANITIZE_ADDRESS__
    // AddressSanitizer holds freed memory back for a while, so there it grows whatever the program does.
    if (rounds > kSettledRound) {
        EXPECT_LE(lastMemory - settledMemory, kMemoryAllowanceKilobytes) << "the editor grew";
    }
#endif
    user_->Close(EditorUser::Closing::ExitItem);
    EXPECT_EQ(session_->Editor().WaitForEnd(), std::optional<int>(0));
}

} // namespace
