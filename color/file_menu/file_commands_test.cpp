#include "file_commands.h"

#include "builtin_schemes.h"
#include "command_guard.h"
#include "opened_files.h"
#include "preview_model.h"
#include "scripted_dialogs.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>

#include <gmock/gmock.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAreArray;

enum class Command { Open, Builtin, Save };

// A command of the file menu, and what the menu is told: whether it may close, and what the
// window hears of schemes loaded and saves ended.
struct MenuCommandCase {
    const char* name;
    Command command;
    const char* text;  // the prompt's name for a save, the scheme for a built-in one
    std::optional<const char*> chosen;  // the file the dialog answers with; nothing: it is cancelled
    bool menusClose;
    std::vector<QString> loaded;
    std::vector<bool> savesEnded;
    std::size_t errors;
    std::size_t messages;

    friend void PrintTo(const MenuCommandCase& test, std::ostream* out) { *out << test.name; }
};

const MenuCommandCase kMenuCommands[] = {
    {"OpenCancelled", Command::Open, "", std::nullopt, true, {}, {}, 0, 0},
    {"OpenScheme", Command::Open, "", "tin.col", true, {QStringLiteral("Открыт файл tin.col")}, {}, 0, 0},
    // A refusal is told, and the command ends as any other: only an error leaves the menu for another try.
    {"OpenNoScheme", Command::Open, "", "notes.txt", true, {}, {}, 1, 0},
    {"OpenMissing", Command::Open, "", "missing.col", false, {}, {}, 1, 0},
    {"Builtin", Command::Builtin, "tin", std::nullopt, true, {QStringLiteral("Схема tin")}, {}, 0, 0},
    {"SaveRefusedName", Command::Save, " ", "mine", false, {}, {}, 0, 1},
    {"SaveCancelled", Command::Save, "Mine", std::nullopt, true, {}, {false}, 0, 0},
    {"SaveWritten", Command::Save, "Mine", "mine", true, {}, {true}, 0, 0},
    {"SaveFailed", Command::Save, "Mine", "no folder/mine", true, {}, {false}, 1, 0},
};

// The file commands with no window to show: their dialogs are scripted, their commands run at a
// command boundary of their own, and "the menu" counts the times it is told to close.
class MenuCommandTest : public testing::TestWithParam<MenuCommandCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QFile tin(PathIn("tin.col"));
        ASSERT_TRUE(tin.open(QIODevice::WriteOnly));
        tin.write(BuiltinSchemeFile("tin"));
        QFile notes(PathIn("notes.txt"));
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        notes.write("255 255 255 100\r\nnot a scheme\r\n");
    }

    QString PathIn(const char* file) const { return folder.filePath(QString::fromUtf8(file)); }

    void Run(const MenuCommandCase& test)
    {
        const auto menusDone = [this] { ++menusClosed; };
        const std::optional<QString> chosen = test.chosen ? std::optional(PathIn(*test.chosen)) : std::nullopt;
        switch (test.command) {
        case Command::Open:
            dialogs.openAnswers.push_back(chosen);
            return files.OpenChosen(menusDone);
        case Command::Builtin:
            return files.ApplyBuiltin(test.text, menusDone);
        case Command::Save:
            dialogs.saveAnswers.push_back(chosen);
            return files.Save(QString::fromUtf8(test.text), menusDone);
        }
    }

    QTemporaryDir folder;
    QWidget window;
    PreviewModel model;
    ScriptedDialogs dialogs;
    FileCommands files{window, model, dialogs,
                       [this](const std::function<void()>& command) { RunCommand(dialogs, &window, command); }};
    int menusClosed = 0;
};

TEST_P(MenuCommandTest, TellsTheMenuToCloseOnlyOnceTheCommandGotThatFar)
{
    const MenuCommandCase& test = GetParam();
    QSignalSpy loaded(&files, &FileCommands::schemeLoaded);
    QSignalSpy savesEnded(&files, &FileCommands::saveEnded);
    Run(test);

    EXPECT_EQ(menusClosed, test.menusClose ? 1 : 0);
    std::vector<QString> loadedWhat;
    for (const QList<QVariant>& signal : loaded)
        loadedWhat.push_back(signal.front().toString());
    EXPECT_THAT(loadedWhat, ElementsAreArray(test.loaded));
    std::vector<bool> ended;
    for (const QList<QVariant>& signal : savesEnded)
        ended.push_back(signal.front().toBool());
    EXPECT_THAT(ended, ElementsAreArray(test.savesEnded));
    EXPECT_EQ(dialogs.errors.size(), test.errors);
    EXPECT_EQ(dialogs.messages.size(), test.messages);
    const bool written = !test.savesEnded.empty() && test.savesEnded.front();
    EXPECT_EQ(QFile::exists(PathIn("mine.col")), written);
}

INSTANTIATE_TEST_SUITE_P(Commands, MenuCommandTest, testing::ValuesIn(kMenuCommands),
                         [](const testing::TestParamInfo<MenuCommandCase>& info) { return std::string(info.param.name); });

} // namespace
