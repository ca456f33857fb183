/*
 * Drives the whole window through MainWindowTest's helpers to check the file menu end to end:
 * clicks and hovers reach buttons by object name, and scripted dialogs answer the open, save and
 * replace questions from queues filled beforehand. A state table checks which of `mfile1`,
 * `mfile2` and `mfile3` is shown after each pointer event. The remaining tests check what reaches
 * the model, the bytes written under the fixture's folder, the text the file commands hold, and
 * the errors, messages and questions shown, for built-in schemes, opened files, refused files and
 * names, replacement and exit.
 */
#include "file_menu.h"

#include "capture_scheme.h"
#include "from_tcolor.h"
#include "main_window_fixture.h"
#include "open_scheme.h"
#include "opened_files.h"
#include "qt_printers.h"
#include "shell_colours.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>

#include <gmock/gmock.h>

#include <sys/stat.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class FileMenuTest : public MainWindowTest {};

enum class Event {
    ClickFile,
    ClickNew,
    ClickSave,
    ClickPromptClose,
    ClickBareWindow,
    PointerOverFile,
    PointerOverNew,
    PointerOverOpen,
    PointerOverSave,
    PointerOverExit,
    PointerOverSchemeItem,
    PointerOverBareWindow,
    PointerOverPreview,
    PointerOverOtherTitleButton,
};

// One row of the state table: the event performed, then the shown state of the three panels
// expected right after it.
struct Step {
    Event event;
    bool menu;  // afterwards: `mfile1`, `mfile2`, `mfile3` shown
    bool submenu;
    bool prompt;
};

TEST_F(FileMenuTest, MenusOpenAndCloseByTheStateTable)
{
    // Each event becomes one click or pointer move; the names are those of the buttons the menu
    // binds its handlers to.
    const auto perform = [this](Event event) {
        switch (event) {
        case Event::ClickFile: return Click("FlatButton25");
        case Event::ClickNew: return Click("FlatButton26");
        case Event::ClickSave: return Click("FlatButton34");
        case Event::ClickPromptClose: return Click("FlatButton39");
        // A press on bare window, away from every button, is what closes open menus in the table
        // below.
        case Event::ClickBareWindow: return QTest::mouseClick(preview, Qt::LeftButton, {}, kBareWindow);
        case Event::PointerOverFile: return Hover("FlatButton25");
        case Event::PointerOverNew: return Hover("FlatButton26");
        case Event::PointerOverOpen: return Hover("FlatButton32");
        case Event::PointerOverSave: return Hover("FlatButton34");
        case Event::PointerOverExit: return Hover("FlatButton33");
        case Event::PointerOverSchemeItem: return QTest::mouseMove(SchemeItem("tin"));
        case Event::PointerOverBareWindow: return QTest::mouseMove(preview, kBareWindow);
        case Event::PointerOverPreview:
            return QTest::mouseMove(preview, WindowRect(model(), *model().Find("Panel6")).center());
        case Event::PointerOverOtherTitleButton: return Hover("FlatButton43");
        }
    };
    // Hovering "Файл" opens nothing; only a click does. Hovering "Новое" opens the submenu,
    // hovering "Открыть", "Сохранить", "Выход" or "Файл" closes it, and a scheme item, bare
    // window, the preview or another title button leave it as it is. After "Сохранить" the prompt
    // stays through the next clicks on "Файл" and on bare window, which toggle and close only the
    // menus; the prompt's "X" hides it.
    const Step steps[] = {
        {Event::PointerOverFile, false, false, false},
        {Event::ClickFile, true, false, false},
        {Event::PointerOverNew, true, true, false},
        {Event::ClickNew, true, true, false},
        {Event::PointerOverSchemeItem, true, true, false},
        {Event::PointerOverOpen, true, false, false},
        {Event::PointerOverNew, true, true, false},
        {Event::PointerOverBareWindow, true, true, false},
        {Event::PointerOverPreview, true, true, false},
        {Event::PointerOverOtherTitleButton, true, true, false},
        {Event::ClickBareWindow, false, false, false},
        {Event::ClickFile, true, false, false},
        {Event::PointerOverNew, true, true, false},
        {Event::PointerOverFile, true, false, false},
        {Event::PointerOverNew, true, true, false},
        {Event::PointerOverSave, true, false, false},
        {Event::PointerOverNew, true, true, false},
        {Event::PointerOverExit, true, false, false},
        {Event::PointerOverNew, true, true, false},
        {Event::ClickSave, true, true, true},
        {Event::ClickFile, false, false, true},
        {Event::ClickFile, true, false, true},
        {Event::ClickBareWindow, false, false, true},
        {Event::ClickPromptClose, false, false, false},
    };
    // The prompt is made by the first "Сохранить"; until then it is not there at all.
    const auto promptShown = [this] {
        const auto* prompt = form.findChild<QWidget*>(QStringLiteral("mfile3"));
        return prompt && prompt->isVisible();
    };
    EXPECT_FALSE(Shown("mfile1"));
    EXPECT_FALSE(Shown("mfile2"));
    EXPECT_EQ(form.findChild<QWidget*>(QStringLiteral("mfile3")), nullptr);
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        perform(steps[i].event);
        // The index in the failure text is the row of `steps` that failed.
        EXPECT_EQ(Shown("mfile1"), steps[i].menu) << "step " << i;
        EXPECT_EQ(Shown("mfile2"), steps[i].submenu) << "step " << i;
        EXPECT_EQ(promptShown(), steps[i].prompt) << "step " << i;
    }
}

TEST_F(FileMenuTest, SubmenuClosesWithTheFileMenuAfterOpenAndAfterAnAcceptedName)
{
    Click("FlatButton25");
    Hover("FlatButton26");
    // A cancelled open dialog still counts as the command having got far enough, so both menus
    // close.
    dialogs.openAnswers.push_back(std::nullopt);
    Click("FlatButton32");
    EXPECT_FALSE(Shown("mfile1"));
    EXPECT_FALSE(Shown("mfile2"));

    Click("FlatButton25");
    Click("FlatButton34");
    Hover("FlatButton26");  // on the way from the name to "OK"
    Find<FlatEdit>("FlatEdit1")->setText(QStringLiteral("Name"));
    // The save dialog is cancelled, yet the menus have already gone, since they close once the
    // name is taken.
    dialogs.saveAnswers.push_back(std::nullopt);
    Click("FlatButton38");
    EXPECT_FALSE(Shown("mfile1"));
    EXPECT_FALSE(Shown("mfile2"));
}

TEST_F(FileMenuTest, ClosedMenusTakeNoClicksAndOpenOnesLieAboveEverything)
{
    // Points in form coordinates: an item's centre inside its panel plus the panel's position.
    const QPoint openItem = Find("FlatButton32")->geometry().center() + Find("mfile1")->pos();
    const QPoint schemeItem = Find("FlatButton29")->geometry().center() + Find("mfile2")->pos();
    // While the panels are hidden, whatever lies beneath answers at those points.
    EXPECT_NE(form.childAt(openItem), Find("FlatButton32"));
    EXPECT_NE(form.childAt(schemeItem), Find("FlatButton29"));

    Click("FlatButton25");
    Hover("FlatButton26");
    Click("FlatButton34");
    // Both menus and the prompt are now open together.
    Hover("FlatButton26");
    EXPECT_EQ(form.childAt(openItem), Find("FlatButton32"));
    EXPECT_EQ(form.childAt(schemeItem), Find("FlatButton29"));  // over the name prompt too
}

TEST_F(FileMenuTest, MenusAndPromptAreDrawnInTheShellColours)
{
    const QPoint menuFace{9, 22};  // inside "Новое    >>", where the title strip lies beneath
    const QPoint promptFace{73, 60};
    const QPoint editFace{200, 80};
    const QImage closed = form.grab().toImage();
    // These points must differ from the menu's blue while everything is closed, or the checks
    // after opening would prove nothing.
    ASSERT_NE(closed.pixelColor(menuFace), FromTColor(kShellBlue));
    ASSERT_NE(closed.pixelColor(promptFace), FromTColor(kShellBlue));

    Click("FlatButton25");
    Click("FlatButton34");
    // The pointer rests on "Открыть": menu top 20 plus item top 16 puts its edge at window row 36.
    Hover("FlatButton32");
    const QImage open = form.grab().toImage();
    EXPECT_EQ(open.pixelColor(menuFace), FromTColor(kShellBlue));
    EXPECT_EQ(open.pixelColor(8, 20), FromTColor(kSkyBlue));         // the frame of an item at rest
    EXPECT_EQ(open.pixelColor(8, 36), QColor(255, 0, 0));     // the edge of the item under the pointer
    EXPECT_EQ(open.pixelColor(9, 40), FromTColor(kShellBlue));       // its face does not change
    EXPECT_EQ(open.pixelColor(promptFace), FromTColor(kShellBlue));
    EXPECT_EQ(open.pixelColor(100, 48), FromTColor(kSkyBlue));
    EXPECT_EQ(open.pixelColor(editFace), FromTColor(kShellBlue));  // focused, and still the menu's blue
    EXPECT_EQ(open.pixelColor(80, 64), FromTColor(kSkyBlue));
}

// One test case per entry of the built-in scheme table.
std::vector<std::string_view> BuiltinSchemeNames()
{
    std::vector<std::string_view> names;
    for (const BuiltinScheme& scheme : BuiltinSchemes())
        names.push_back(scheme.name);
    return names;
}

class BuiltinSchemeItemTest : public FileMenuTest, public testing::WithParamInterface<std::string_view> {};

TEST_P(BuiltinSchemeItemTest, AppliesItsSchemeAndClosesBothMenus)
{
    const std::string_view scheme = GetParam();
    // A different scheme goes first, so the colours checked cannot be left over: "lead" before
    // "tin", "tin" before every other.
    ApplyFromMenu(scheme == "tin" ? "lead" : "tin");
    ApplyFromMenu(scheme);

    EXPECT_EQ(Colours(model()), ColoursOf(scheme));
    EXPECT_FALSE(Shown("mfile1"));
    EXPECT_FALSE(Shown("mfile2"));
    EXPECT_THAT(dialogs.errors, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Submenu, BuiltinSchemeItemTest, testing::ValuesIn(BuiltinSchemeNames()),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(FileMenuTest, OpenedSaveRestoresThePreviewAndCancelKeepsIt)
{
    ApplyFromMenu("tin");
    EditWorkspaceColour();
    const auto saved = Colours(model());
    Save(QStringLiteral("Mine"), PathIn("mine"));

    ApplyFromMenu("bronze");
    OpenFromMenu(PathIn("mine.col"));
    EXPECT_EQ(Colours(model()), saved);
    EXPECT_FALSE(Shown("mfile1"));
    const SchemeText loaded = files.LoadedText();
    EXPECT_EQ(loaded.size(), 63U);

    ApplyFromMenu("bronze");
    // A cancelled open closes the menu and changes neither the colours nor the loaded text.
    OpenFromMenu(std::nullopt);
    EXPECT_FALSE(Shown("mfile1"));
    EXPECT_EQ(Colours(model()), ColoursOf("bronze"));
    EXPECT_EQ(files.LoadedText(), loaded);
    EXPECT_THAT(dialogs.errors, IsEmpty());
    EXPECT_THAT(dialogs.messages, IsEmpty());
}

TEST_F(FileMenuTest, OpenOfAMissingFileShowsTheErrorAndLeavesTheMenuOpen)
{
    OpenFromMenu(PathIn("missing.col"));
    EXPECT_THAT(dialogs.errors, ElementsAre(QStringLiteral("Cannot open file ") + PathIn("missing.col") + u'.' + kNoSuchFile));
    // Only a file that cannot be opened leaves the menu open, for another try.
    EXPECT_TRUE(Shown("mfile1"));
    // Nothing is applied in this test, so bronze is the scheme the window starts with.
    EXPECT_EQ(Colours(model()), ColoursOf("bronze"));
    EXPECT_THAT(files.LoadedText(), IsEmpty());
}

// A file that opens but holds no scheme: its name under the folder, its bytes, and the cause the
// message should give.
struct RefusedText {
    const char* name;
    QByteArray bytes;
    const char* cause;  // the message's second line
};

void PrintTo(const RefusedText& text, std::ostream* out)
{
    *out << text.name;
}

class RefusedTextTest : public FileMenuTest, public testing::WithParamInterface<RefusedText> {};

// The message names the file, then the likely cause with the first line concerned.
TEST_P(RefusedTextTest, SaysWhyAndChangesNothing)
{
    WriteFile(PathIn(GetParam().name), GetParam().bytes);
    OpenFromMenu(PathIn(GetParam().name));
    EXPECT_THAT(dialogs.errors, ElementsAre(QStringLiteral("Файл не содержит цветовой схемы: ") + PathIn(GetParam().name)
                                            + u'\n' + QString::fromUtf8(GetParam().cause)));
    EXPECT_THAT(dialogs.messages, IsEmpty());
    // Unlike a missing file, a refused text closes the menu.
    EXPECT_FALSE(Shown("mfile1"));
    EXPECT_EQ(Colours(model()), ColoursOf("bronze"));
}

// Bronze's entry 0, on line 7, is its first black line.
INSTANTIATE_TEST_SUITE_P(
    Texts, RefusedTextTest,
    testing::Values(
        RefusedText{"notes.col", "255 255 255 100\r\nnot a scheme\r\n",
                    "Нет строки «Data», за которой идут 60 строк с цветами; первая строка с цветом — строка 1."},
        RefusedText{"spaces.col", BuiltinSchemeFile("bronze").replace("00\r\n", "00  \r\n"),
                    "Строка 7 кончается пробелами, и потому ни одна строка не равна «000 000 000 100» или "
                    "«0 0 0 100», по которой узнаётся схема. Уберите пробелы в конце строк с цветами."},
        RefusedText{"utf16-unmarked.col", Utf16File(QString::fromLatin1(BuiltinSchemeFile("bronze"))).mid(2),
                    "В строке 1 стоит нулевой байт: это не текст в кодировке ANSI или UTF-8 (так выглядит файл "
                    "в UTF-16 без метки порядка байтов или в UTF-32). Сохраните его в кодировке ANSI или UTF-8."},
        RefusedText{"cut.col", BuiltinSchemeFile("bronze").left(BuiltinSchemeFile("bronze").indexOf("000 000 000 100")),
                    "После строки «Data» (строка 6) строк с цветами 0 из 60: файл, похоже, обрезан."},
        RefusedText{"grey.col", BuiltinSchemeFile("bronze").replace("000 000 000 100", "000 000 001 100"),
                    "Ни одна строка не равна «000 000 000 100» или «0 0 0 100», по которой узнаётся схема."}),
    [](const auto& info) { return QString::fromLatin1(info.param.name).replace(u'.', u'_').replace(u'-', u'_').toStdString(); });

// A Windows editor's "Unicode", either byte order, opens as the same text in windows-1251 would.
TEST_F(FileMenuTest, OpenOfAUtf16SchemeAppliesItAsItsAnsiText)
{
    const QByteArray tin = BuiltinSchemeFile("tin");
    // The name line is replaced with one holding Cyrillic letters and a character windows-1251 has
    // no byte for.
    const QString named = QString::fromLatin1(tin).replace(QStringLiteral("ColourScheme tin"), QStringLiteral("ColourScheme Олово ☀"));
    WriteFile(PathIn("tin.col"), tin);
    OpenFromMenu(PathIn("tin.col"));
    const SchemeText ansi = files.LoadedText();

    // The same text is written in each byte order, and each must load like the plain file.
    for (const auto encoding : {QStringEncoder::Utf16LE, QStringEncoder::Utf16BE}) {
        ApplyFromMenu("bronze");
        WriteFile(PathIn("unicode.col"), Utf16File(named, encoding));
        OpenFromMenu(PathIn("unicode.col"));
        EXPECT_EQ(Colours(model()), ColoursOf("tin"));
        SchemeText expected = ansi;
        // Only the name line differs from the plain file's loaded text: the character with no
        // windows-1251 byte becomes '?'.
        expected.front() = "ColourScheme \xCE\xEB\xEE\xE2\xEE ?";
        EXPECT_EQ(files.LoadedText(), expected);
    }
    EXPECT_THAT(dialogs.messages, IsEmpty());
    EXPECT_THAT(dialogs.errors, IsEmpty());
}

// Not read at all: the menu closes as for a text without a scheme, and the loaded text stays.
TEST_F(FileMenuTest, OpenOfADeviceOrAHugeFileSaysSoAndChangesNothing)
{
    QFile huge(PathIn("huge.col"));
    // One byte over kSchemeFileLimit.
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(kSchemeFileLimit + 1));
    struct Refused {
        QString path;
        QString message;
    };
    const Refused cases[] = {
        {QStringLiteral("/dev/zero"), QStringLiteral("Это не обычный файл, цветовой схемы в нём нет: /dev/zero.")},
        {PathIn("huge.col"), QStringLiteral("Файл слишком велик для цветовой схемы: ") + PathIn("huge.col") + u'.'},
    };
    for (const Refused& refused : cases) {
        // Errors are cleared for each case, so each message is checked on its own.
        dialogs.errors.clear();
        OpenFromMenu(refused.path);
        EXPECT_THAT(dialogs.errors, ElementsAre(refused.message));
        EXPECT_THAT(dialogs.messages, IsEmpty());
        EXPECT_FALSE(Shown("mfile1"));
        EXPECT_EQ(Colours(model()), ColoursOf("bronze"));
        // Nothing was opened earlier in this test, so the loaded text stays empty.
        EXPECT_THAT(files.LoadedText(), IsEmpty());
    }
}

struct RefusedName {
    const char* name;
    const char* message;  // a part of the message shown
};

void PrintTo(const RefusedName& refused, std::ostream* out)
{
    *out << '"' << refused.name << '"';
}

class RefusedNameTest : public FileMenuTest, public testing::WithParamInterface<RefusedName> {};

// A refused name shows a message and leaves the prompt and menu open with the name as typed, for
// correcting.
TEST_P(RefusedNameTest, IsShownAMessageAndNothingIsWritten)
{
    const QString name = QString::fromUtf8(GetParam().name);
    OfferName(name);

    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_THAT(dialogs.messages.front().toStdString(), testing::HasSubstr(GetParam().message));
    EXPECT_TRUE(Shown("mfile3"));
    EXPECT_TRUE(Shown("mfile1"));
    EXPECT_EQ(Find<FlatEdit>("FlatEdit1")->text(), name);
    EXPECT_THAT(files.SavedText(), IsEmpty());
    // Neither a file nor any text to save is made.
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files), IsEmpty());
}

// Blank names of up to three spaces are refused; a name with a character windows-1251 lacks has
// that character quoted in the message.
INSTANTIATE_TEST_SUITE_P(Names, RefusedNameTest,
    testing::Values(RefusedName{"", "Неправельное имя!"},
                    RefusedName{" ", "Неправельное имя!"},
                    RefusedName{"  ", "Неправельное имя!"},
                    RefusedName{"   ", "Неправельное имя!"},
                    RefusedName{"Ночь \xE2\x98\x85", "«\xE2\x98\x85»"},
                    RefusedName{"\xF0\x9F\x8C\x99 Moon", "«\xF0\x9F\x8C\x99»"}));

TEST_F(FileMenuTest, SavesTheNameAsTypedInWindows1251)
{
    Click("FlatButton25");
    Click("FlatButton34");
    // "Сохранить" gives the name's edit the keyboard at once.
    EXPECT_TRUE(Find("FlatEdit1")->hasFocus());
    // Typed key by key, as a keyboard with a Russian layout sends them.
    for (const QChar character : QStringLiteral(" Ночь ё "))
        QTest::sendKeyEvent(QTest::Click, Find("FlatEdit1"), Qt::Key_unknown, QString(character), Qt::NoModifier);
    // The chosen path has no extension; ".col" is added to it.
    dialogs.saveAnswers.push_back(PathIn("night"));
    Click("FlatButton38");

    const QByteArray bytes = FileBytes(PathIn("night.col"));
    // The leading and trailing spaces of the name are written as typed.
    EXPECT_TRUE(bytes.startsWith("ColourScheme\r\n \xCD\xEE\xF7\xFC \xB8 \r\nData\r\n"));
    EXPECT_EQ(bytes.toStdString(), JoinLines(CaptureScheme(model(), " \xCD\xEE\xF7\xFC \xB8 ")));
    // The text the commands keep as saved is exactly the file's lines.
    EXPECT_EQ(files.SavedText(), SplitLines(bytes.toStdString()));
    EXPECT_FALSE(Shown("mfile1"));
    EXPECT_FALSE(Shown("mfile3"));
    // The file is new, so no replace question is asked.
    EXPECT_THAT(dialogs.questions, IsEmpty());
}

TEST_F(FileMenuTest, FourSpacesAreAName)
{
    Save(QStringLiteral("    "), PathIn("spaces"));
    EXPECT_EQ(SplitLines(FileBytes(PathIn("spaces.col")).toStdString()).at(1), "    ");
}

TEST_F(FileMenuTest, AddsTheExtensionOnlyWhenTheChosenPathLacksIt)
{
    Save(QStringLiteral("a"), PathIn("a.col"));
    Save(QStringLiteral("b"), PathIn("b.COL"));
    Save(QStringLiteral("c"), PathIn("c.col.txt"));
    // ".col" is compared without case: "b.COL" is kept, while "c.col.txt" gains ".col".
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files, QDir::Name), ElementsAre("a.col", "b.COL", "c.col.txt.col"));
}

// As in a desktop's save dialog: "Нет", or the question put away, goes back to the dialog, where
// another name can be chosen or the same one taken after all; cancelling the dialog then ends the save.
TEST_F(FileMenuTest, ReplacesAnExistingFileOnlyAfterYesAndOtherwiseAsksForTheFileAgain)
{
    using Answer = Dialogs::Answer;
    WriteFile(PathIn("old.col"), "keep me");
    WriteFile(PathIn("other.col"), "keep me too");
    const QString question = QStringLiteral("Файл «%1» уже существует. Заменить его?");
    const QByteArray saved = QByteArray::fromStdString(JoinLines(CaptureScheme(model(), "New")));

    // "Нет" on "old" and "Отмена" on "other.col" each bring the dialog back; the third answer,
    // cancelling the dialog, ends the save with both files as they were.
    dialogs.confirmAnswers = {Answer::No, Answer::Cancel};
    dialogs.saveAnswers = {PathIn("old"), PathIn("other.col"), std::nullopt};
    OfferName(QStringLiteral("New"));
    EXPECT_THAT(dialogs.questions, ElementsAre(question.arg(PathIn("old.col")), question.arg(PathIn("other.col"))));
    EXPECT_THAT(dialogs.saveAnswers, IsEmpty()) << "the dialog came back after each";
    EXPECT_EQ(FileBytes(PathIn("old.col")), "keep me");
    EXPECT_EQ(FileBytes(PathIn("other.col")), "keep me too");
    EXPECT_FALSE(Shown("mfile3"));

    dialogs.questions.clear();
    // "Нет" and then the same name again with "Да": one file replaced after two questions.
    dialogs.confirmAnswers = {Answer::No, Answer::Yes};
    dialogs.saveAnswers = {PathIn("old"), PathIn("old")};
    OfferName(QStringLiteral("New"));
    EXPECT_EQ(dialogs.questions.size(), 2U);
    EXPECT_EQ(FileBytes(PathIn("old.col")), saved);

    // After "Нет" on "other", "new" does not exist and is written with no question.
    dialogs.confirmAnswers = {Answer::No};
    dialogs.saveAnswers = {PathIn("other"), PathIn("new")};
    OfferName(QStringLiteral("New"));
    EXPECT_EQ(FileBytes(PathIn("other.col")), "keep me too");
    EXPECT_EQ(FileBytes(PathIn("new.col")), saved);
    EXPECT_THAT(dialogs.errors, IsEmpty());
}

// Saving over a pipe or a device would put a file in its place: refused in the error box, as
// the open dialog refuses to read one, and the menu and prompt are left as after a failed save.
TEST_F(FileMenuTest, SavingOverSomethingThatIsNoRegularFileIsRefusedInTheErrorBox)
{
    // A named pipe where the save would go, once ".col" is added to "pipe".
    ASSERT_EQ(::mkfifo(PathIn("pipe.col").toLocal8Bit().constData(), 0644), 0);
    Save(QStringLiteral("New"), PathIn("pipe"));
    EXPECT_THAT(dialogs.questions, IsEmpty());
    EXPECT_THAT(dialogs.errors, ElementsAre(QStringLiteral("Это не обычный файл, схему в него не сохранить: ") + PathIn("pipe.col") + u'.'));
    // The pipe is still there and still not a regular file.
    EXPECT_TRUE(QFileInfo(PathIn("pipe.col")).exists() && !QFileInfo(PathIn("pipe.col")).isFile());
    EXPECT_FALSE(Shown("mfile3"));
}

TEST_F(FileMenuTest, CancelledOrFailedSaveWritesNothingAndLeavesMenuAndPromptHidden)
{
    Save(QStringLiteral("Kept"), std::nullopt);
    EXPECT_FALSE(Shown("mfile1"));
    EXPECT_FALSE(Shown("mfile3"));
    // Even a cancelled save leaves the captured text as the commands' saved text.
    EXPECT_EQ(files.SavedText(), CaptureScheme(model(), "Kept"));

    Save(QStringLiteral("Kept"), PathIn("no-such-folder/kept"));
    EXPECT_THAT(dialogs.errors, ElementsAre(QStringLiteral("Cannot create file ") + PathIn("no-such-folder/kept.col") + u'.' + kNoSuchFolder));
    EXPECT_FALSE(Shown("mfile1"));
    EXPECT_FALSE(Shown("mfile3"));
    // The missing folder is not created, and nothing else appears in the fixture's folder.
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), IsEmpty());
}

TEST_F(FileMenuTest, PromptCloseKeepsTheTypedName)
{
    Click("FlatButton25");
    Click("FlatButton34");
    Find<FlatEdit>("FlatEdit1")->setText(QStringLiteral("Draft"));
    Click("FlatButton39");
    EXPECT_FALSE(Shown("mfile3"));
    // The menu was opened by a click before "Сохранить", so the prompt's "X" leaves it open.
    EXPECT_TRUE(Shown("mfile1"));
    Click("FlatButton34");
    EXPECT_EQ(Find<FlatEdit>("FlatEdit1")->text(), QStringLiteral("Draft"));
}

TEST_F(FileMenuTest, SavedDataOfTinAreTinsDataLines)
{
    ApplyFromMenu("tin");
    Save(QStringLiteral("tin"), PathIn("tin"));

    const SchemeText saved = SplitLines(FileBytes(PathIn("tin.col")).toStdString());
    const SchemeText& tin = FindBuiltinScheme("tin").text;
    ASSERT_EQ(saved.size(), 64U);  // the header, the data and an empty line
    // Dropping the three header lines and the trailing empty line leaves the data, which must
    // equal tin's from kBuiltinFirstDataLine on.
    EXPECT_EQ(SchemeText(saved.begin() + 3, saved.end() - 1), SchemeText(tin.begin() + kBuiltinFirstDataLine, tin.end()));
}

TEST_F(FileMenuTest, SavingAnOpenedSaveAgainGivesTheSameBytes)
{
    EditWorkspaceColour();
    Save(QStringLiteral("Тест"), PathIn("first"));
    ApplyFromMenu("multifund");
    OpenFromMenu(PathIn("first.col"));
    Save(QStringLiteral("Тест"), PathIn("second"));

    // A save, then an open of it over another scheme, then a save again, gives byte for byte the
    // same file.
    EXPECT_EQ(FileBytes(PathIn("second.col")), FileBytes(PathIn("first.col")));
    EXPECT_THAT(dialogs.errors, IsEmpty());
}

// Nothing would be lost: a built-in scheme can be applied again.
TEST_F(FileMenuTest, ExitClosesTheWindowWithoutAQuestion)
{
    QSignalSpy closed(&form, &TForm1::closed);
    ApplyFromMenu("classic");
    Click("FlatButton25");
    Click("FlatButton33");
    // `closed` fires exactly once for "Выход".
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(form.isVisible());
    EXPECT_THAT(dialogs.questions, IsEmpty());
}

} // namespace
