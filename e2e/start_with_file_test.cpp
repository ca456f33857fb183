#include "builtin_schemes.h"
#include "editor_test.h"
#include "file_contents.h"
#include "scheme_colours.h"
#include "wait_until.h"
#include "window_points.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace {

// A file manager's double click runs `col-editor FILE`; so does a user at a terminal.
class StartWithFileEndToEnd : public EditorTest {
protected:
    StartWithFileEndToEnd()
        : EditorTest(QStringLiteral("start"))
    {
    }

    // Each test starts the editor itself, once the file it names is in place.
    void SetUp() override {}

    // Writes the file at `name` under the test's folder; gives its full path.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder_.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
        return path;
    }

    const SchemeColours bronze_ = SchemeColours::Builtin("bronze");
    const SchemeColours copper_ = SchemeColours::Builtin("copper");
};

TEST_F(StartWithFileEndToEnd, AFileSavedByTheEditorOpensAtStartAsOneUndoStep)
{
    const SchemeColours edited = bronze_.With(ColourGroup::WorkspaceBackground, QColor(30, 90, 60));
    ASSERT_NO_FATAL_FAILURE(StartEditor());
    user_->PickColour(WindowPoints::kScreenBackground, QColor(30, 90, 60));
    ASSERT_TRUE(user_->Shows(edited));
    const QString saved = folder_.filePath(QStringLiteral("saved/edited"));
    QDir().mkpath(folder_.filePath(QStringLiteral("saved")));
    user_->SaveAs(QStringLiteral("start edited"), saved);
    WaitUntil("the saved file", [&] { return !FileContents(saved + ".col").isEmpty(); });

    ASSERT_NO_FATAL_FAILURE(StartEditor({saved + ".col"}));

    EXPECT_TRUE(user_->Shows(edited));
    EXPECT_TRUE(user_->MenusClosed());
    user_->PressKeys(QStringLiteral("ctrl+z"));
    EXPECT_TRUE(user_->Shows(bronze_));
}

// The file is named from the folder the editor starts in; the file dialogs then start in the
// file's folder, so a bare name typed into them is taken from there.
TEST_F(StartWithFileEndToEnd, ARelativeNameIsTakenFromTheStartFolderAndTheDialogsStartInTheFilesFolder)
{
    Write(QStringLiteral("schemes/copper.col"), BuiltinFile("copper"));
    ASSERT_NO_FATAL_FAILURE(StartEditor({QStringLiteral("schemes/copper.col")}));
    ASSERT_TRUE(user_->Shows(copper_));

    user_->SaveAs(QStringLiteral("again"), QStringLiteral("again"));
    const QString again = folder_.filePath(QStringLiteral("schemes/again.col"));
    WaitUntil("the saved file", [&] { return !FileContents(again).isEmpty(); });
    EXPECT_EQ(FileContents(again).toStdString(), copper_.SavedFile("again"));

    user_->ApplyBuiltinScheme("tin");
    ASSERT_TRUE(user_->Shows(SchemeColours::Builtin("tin")));
    user_->Open(QStringLiteral("again.col"));
    EXPECT_TRUE(user_->Shows(copper_));
}

// A Windows editor's "Unicode" file, either byte order, opens as its ANSI text does: named at the
// start and typed into "Открыть".
TEST_F(StartWithFileEndToEnd, AUtf16FileOpensAtStartAndThroughOpen)
{
    const auto unicode = [](std::string_view scheme, QStringEncoder::Encoding encoding) {
        QStringEncoder encoder(encoding, QStringEncoder::Flag::WriteBom);
        return QByteArray(encoder.encode(QString::fromLatin1(BuiltinFile(scheme))));
    };
    const QString tin = Write(QStringLiteral("tin-unicode.col"), unicode("tin", QStringEncoder::Utf16LE));
    const QString copper = Write(QStringLiteral("copper-unicode.col"), unicode("copper", QStringEncoder::Utf16BE));
    ASSERT_NO_FATAL_FAILURE(StartEditor({tin}));
    EXPECT_TRUE(user_->Shows(SchemeColours::Builtin("tin")));

    user_->Open(copper);
    EXPECT_TRUE(user_->Shows(copper_));
    user_->Open(tin);
    EXPECT_TRUE(user_->Shows(SchemeColours::Builtin("tin")));
}

// Old archives name files in windows-1251. A user at a terminal names such a file, and the name's
// bytes reach the file system as they are.
TEST_F(StartWithFileEndToEnd, ANameThatIsNoUtf8OpensByItsBytes)
{
    const QByteArray name = "\xec\xe5\xe4\xfc.col";  // "медь.col" in windows-1251
    std::ofstream(QFile::encodeName(folder_.path()).toStdString() + '/' + name.toStdString(), std::ios::binary)
        << BuiltinFile("copper").toStdString();
    // As the shell spells bytes: octal escapes of printf, in the folder the editor starts in.
    QString spelt;
    for (const char byte : name)
        spelt += QStringLiteral("\\%1").arg(static_cast<unsigned char>(byte), 3, 8, QLatin1Char('0'));
    const QStringList shell{QStringLiteral("sh"), QStringLiteral("-c"),
                            QStringLiteral(R"sh(exec "$0" "$(printf '%1')")sh").arg(spelt)};

    ASSERT_NO_FATAL_FAILURE(StartEditor({}, EditorUser::AtStart::MainWindowAlone, shell));

    EXPECT_TRUE(user_->Shows(copper_));
}

// The box over the started editor is the one "Открыть" brings up for the same file.
TEST_F(StartWithFileEndToEnd, AFileThatIsNoSchemeIsToldInABoxOverBronze)
{
    const QString notes = Write(QStringLiteral("notes.txt"), "255 255 255 100\nnot a scheme\n");
    ASSERT_NO_FATAL_FAILURE(StartEditor({QStringLiteral("notes.txt")}, EditorUser::AtStart::BoxOverMainWindow));
    EXPECT_TRUE(user_->Shows(bronze_));
    EXPECT_TRUE(user_->MenusClosed());

    EXPECT_EQ(user_->OpenAndCloseTheBox(notes), user_->BoxAtStart());
    EXPECT_TRUE(user_->Shows(bronze_));
}

#define SEE_HELP "По команде «col-editor --help» можно получить дополнительную информацию.\n"

struct OptionCase {
    QStringList arguments;
    int exitCode;
    const char* output;  // the start of what goes to standard output
    const char* error;   // the start of what goes to standard error; all of it for a refusal (status 2)
};

// Whether `text` begins with `start`; an empty `start` wants no text at all.
bool Begins(const QString& text, const char* start)
{
    return *start == '\0' ? text.isEmpty() : text.startsWith(QString::fromUtf8(start));
}

// Where no window can be opened at all: no display is named.
QProcessEnvironment NoDisplayEnvironment()
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), QProcessEnvironment::systemEnvironment().value(QStringLiteral("PATH")));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    return environment;
}

TEST(CommandLineEndToEnd, OptionsAndAWrongCommandLineAreAnsweredWithoutADisplay)
{
    const std::vector<OptionCase> cases{
        {{QStringLiteral("--help")}, 0, "Использование: col-editor [ФАЙЛ]\n", ""},
        {{QStringLiteral("--version")}, 0, "col-editor " COL_EDITOR_VERSION "\n", ""},
        // One line naming what is wrong and one pointing to --help, as GNU programs answer.
        {{QStringLiteral("--bogus")}, 2, "", "col-editor: неизвестный параметр «--bogus»\n" SEE_HELP},
        {{QStringLiteral("one.col"), QStringLiteral("two.col")}, 2, "", "col-editor: можно открыть только один файл\n" SEE_HELP},
        {{QStringLiteral("-session")}, 2, "", "col-editor: параметру «-session» нужно значение\n" SEE_HELP},
        {{QStringLiteral("--render"), QStringLiteral("a.col"), QStringLiteral("--output")}, 2, "",
         "col-editor: параметру «--output» нужно значение\n" SEE_HELP},
        {{QStringLiteral("--render=a.col"), QStringLiteral("--output=a.gif")}, 2, "",
         "col-editor: неизвестный формат картинки «a.gif»: формат выбирается по расширению, одному из "
         ".png, .jpg, .jpeg, .bmp, .ppm\n" SEE_HELP},
        // Qt's options in either spelling.
        {{QStringLiteral("-platform=offscreen"), QStringLiteral("--version")}, 0, "col-editor " COL_EDITOR_VERSION "\n", ""},
        {{QStringLiteral("-platform=")}, 2, "", "col-editor: параметру «-platform» нужно значение\n" SEE_HELP},
        // A window system that cannot be reached is told, without Qt's abort and core dump.
        {{QStringLiteral("-platform=bogus")}, 1, "", "qt.qpa.plugin: Could not find the Qt platform plugin \"bogus\""},
        {{QStringLiteral("-display"), QStringLiteral(":none")}, 1, "", "qt.qpa.xcb: could not connect to display :none"},
        // The toolkit would abort, with advice to reinstall it.
        {{QStringLiteral("scheme.col")}, 1, "", "col-editor: нет дисплея, на котором можно показать окно"},
        {{}, 1, "", "col-editor: нет дисплея, на котором можно показать окно"},
    };
    for (const OptionCase& c : cases) {
        const std::string shown = c.arguments.join(u' ').toStdString();
        QProcess program;
        program.setProcessEnvironment(NoDisplayEnvironment());
        program.start(QStringLiteral(COL_EDITOR_PROGRAM), c.arguments);
        ASSERT_TRUE(program.waitForFinished(10'000)) << shown;
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << shown;
        EXPECT_EQ(program.exitCode(), c.exitCode) << shown;
        const QString output = QString::fromUtf8(program.readAllStandardOutput());
        const QString error = QString::fromUtf8(program.readAllStandardError());
        EXPECT_TRUE(Begins(output, c.output)) << shown << ": " << output.toStdString();
        EXPECT_TRUE(Begins(error, c.error)) << shown << ": " << error.toStdString();
        if (c.exitCode == 2)
            EXPECT_EQ(error.toStdString(), c.error) << shown << ": the whole answer";
    }
}

// As any command-line tool: what cannot be written where it was asked to go is an error.
TEST(CommandLineEndToEnd, AnswersThatCannotBeWrittenFailWithALineOnStandardError)
{
    for (const QString& option : {QStringLiteral("--help"), QStringLiteral("--version")}) {
        QProcess program;
        program.setProcessEnvironment(NoDisplayEnvironment());
        program.setStandardOutputFile(QStringLiteral("/dev/full"));
        program.start(QStringLiteral(COL_EDITOR_PROGRAM), {option});
        ASSERT_TRUE(program.waitForFinished(10'000)) << option.toStdString();
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << option.toStdString();
        EXPECT_NE(program.exitCode(), 0) << option.toStdString();
        const QString error = QString::fromUtf8(program.readAllStandardError());
        EXPECT_TRUE(error.startsWith(QStringLiteral("col-editor: ")) && error.endsWith(u'\n') && error.count(u'\n') == 1)
            << option.toStdString() << ": " << error.toStdString();
    }
}

// At twice the density the main window is 1232 pixels wide: at its place it would reach 184 pixels
// past the right edge of a 1280 x 1024 screen, where "X" could not be reached. It moves left only
// as far as it must; the about window fits at its own place.
TEST(WindowPlaceEndToEnd, AtTwiceTheDensityTheWholeWindowIsOnASmallScreen)
{
    const QRect screen(0, 0, 1280, 1024);
    XServer server(screen.size());
    XDisplay display(server.Display());
    const WindowManager windowManager(display);
    QTemporaryDir folder;
    QProcessEnvironment twice;
    twice.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    EditorProcess editor(server.Display(), folder.path(), {}, {}, twice);

    QStringList shown;
    WaitUntil("the main window to show", [&] {
        shown = display.VisibleWindows({QStringLiteral("--classname"), QStringLiteral("^col-editor$")});
        return !shown.isEmpty();
    });
    const QRect window = display.Geometry(shown.constFirst());
    ASSERT_EQ(window.size(), WindowPoints::kMainWindowSize * 2) << editor.Report().toStdString();
    EXPECT_TRUE(screen.contains(window)) << window.x() << ", " << window.y();
    EXPECT_EQ(window.topLeft(), QPoint(screen.width() - window.width(), 104 * 2));

    display.Click(window.topLeft() + WindowPoints::kAboutButton * 2);
    QRect about;
    WaitUntil("the about window to show", [&] {
        for (const WindowId& shownWindow : display.VisibleWindows({QStringLiteral("--classname"), QStringLiteral("^col-editor$")})) {
            if (display.Geometry(shownWindow).size() == WindowPoints::kAboutWindowSize * 2)
                about = display.Geometry(shownWindow);
        }
        return !about.isEmpty();
    });
    EXPECT_EQ(about.topLeft(), QPoint(221, 155) * 2);
}

} // namespace
