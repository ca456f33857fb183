#include "dialog_default_button.h"
#include "editor_test.h"
#include "file_contents.h"
#include "program_identity.h"
#include "scheme_colours.h"
#include "session_bus.h"
#include "wait_until.h"
#include "window_points.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <utility>

namespace {

// The file dialogs a desktop gives: Qt's own where it names no desktop Qt knows, GTK's on GNOME
// (with Debian's GTK platform theme), and the desktop portal's (GTK's, drawn by another program)
// where Qt is told to use the portal, as in a sandbox.
struct Desktop {
    const char* name;
    // Added to the editor's environment and to that of the programs on its session bus.
    QStringList environment;
    // GTK's file chooser: its open dialog takes a path once Ctrl+L opens its location field, its
    // save dialog completes a typed name from the folder, which it reads meanwhile, and both keep
    // their accept button disabled until they have looked at the text typed.
    bool gtk;
    // The portal's dialog asks itself before it gives a file that exists, and answers "Cancel" to Esc.
    bool asksBeforeReplacing;
};

const Desktop kDesktops[] = {
    {"QtOwn", {}, false, false},
    {"Gtk", {QStringLiteral("XDG_CURRENT_DESKTOP=GNOME")}, true, false},
    {"Portal", {QStringLiteral("XDG_CURRENT_DESKTOP=GNOME"), QStringLiteral("QT_QPA_PLATFORMTHEME=xdgdesktopportal")}, true, true},
};

std::string DesktopName(const testing::TestParamInfo<Desktop>& info)
{
    return info.param.name;
}

void PrintTo(const Desktop& desktop, std::ostream* out)
{
    *out << desktop.name;
}

const QString kOpenTitle = QStringLiteral("Открыть");
const QString kSaveTitle = QStringLiteral("Сохранить как");
// The editor's replace question: "Нет" is its default, Tab moves on to "Да".
const QString kEditorsNo = QStringLiteral("Return");
const QString kEditorsYes = QStringLiteral("Tab space");

// One editor, under one desktop's file dialogs, opening and saving as a person does: paths typed
// whole, into two folders, a file that exists refused once and another name taken; judged by the
// files written, the questions asked and the keyboard, which comes back to the editor each time.
// Under openbox, as on any desktop that gives these dialogs, in a session bus of the test's own
// that starts the portal for the editor, and the accessibility bus, through which the test reads
// what a screen reader finds of GTK's dialogs.
class DesktopDialogsEndToEnd : public EditorTest, public testing::WithParamInterface<Desktop> {
protected:
    DesktopDialogsEndToEnd()
        : EditorTest(QStringLiteral("dialogs"), QStringLiteral(OPENBOX_PROGRAM))
        , bus_({QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("org.freedesktop.impl.portal.desktop.gtk"),
                QStringLiteral("org.a11y.Bus")})
    {
        editorEnvironment_.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus_.Address());
        for (const QString& variable : GetParam().environment)
            editorEnvironment_.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    }

    // The portal, started by the bus, shows its dialogs on the editor's display and keeps its
    // files in the editor's folders: the bus is given the editor's environment first.
    void SetUp() override
    {
        const QString exec = QStringLiteral(R"sh("%1" --all && exec "$0")sh").arg(QStringLiteral(UPDATE_ACTIVATION_ENVIRONMENT_PROGRAM));
        StartEditor({}, EditorUser::AtStart::MainWindowAlone, {QStringLiteral("sh"), QStringLiteral("-c"), exec});
        const QStringList shown = Display().VisibleWindows({QStringLiteral("--classname"), QStringLiteral("^col-editor$")});
        ASSERT_EQ(shown.size(), 1);
        mainWindow_ = shown.constFirst();
    }

    XDisplay& Display() { return session_->Display(); }

    QString In(const QString& relative) const { return QDir(folder_.path()).filePath(relative); }

    // The title of a window that may be gone by now.
    QString TitleOf(const WindowId& window)
    {
        try {
            return Display().Title(window);
        } catch (const std::exception&) {
            return {};
        }
    }

    // The window that has the keyboard, once `wanted` holds of it; a failure names the window that had it.
    WindowId WaitForKeyboardIn(const std::string& what, const std::function<bool(const WindowId&)>& wanted)
    {
        WindowId focused;
        try {
            WaitUntil(what, [&] {
                focused = Display().FocusedWindow();
                return !focused.isEmpty() && wanted(focused);
            });
        } catch (const WaitTimeout& timeout) {
            // Beside the test program, for a failed run to be looked at.
            Display().Grab().save(QDir(QStringLiteral(E2E_ARTIFACT_DIR)).filePath(QStringLiteral("e2e-dialogs-%1.png").arg(QString::fromLatin1(GetParam().name))));
            throw WaitTimeout(timeout.what() + (", the keyboard was in \"" + TitleOf(focused) + "\"").toStdString());
        }
        return focused;
    }

    // The file dialog that took the keyboard, another than `before`: its title shown, kept over the editor's window.
    WindowId WaitForFileDialog(const QString& title, const WindowId& before = {})
    {
        const WindowId dialog = WaitForKeyboardIn("the file dialog \"" + title.toStdString() + "\"", [&](const WindowId& window) {
            return window != before && TitleOf(window) == title;
        });
        EXPECT_EQ(Display().TransientFor(dialog), mainWindow_) << "the file dialog belongs to the editor's window";
        return dialog;
    }

    // The question whether to replace a file, answered with `keys`: the dialog's own where it asks,
    // kept over it, else the editor's. Gives the question's window.
    WindowId AnswerReplaceQuestion(const WindowId& dialog, bool dialogAsks, const QString& keys)
    {
        const WindowId question = WaitForKeyboardIn(dialogAsks ? "the dialog's question" : "the editor's question", [&](const WindowId& window) {
            if (window == mainWindow_ || window == dialog)
                return false;
            return dialogAsks ? Display().TransientFor(window) == dialog : TitleOf(window) == kProgramTitle;
        });
        Display().PressKeys(keys);
        return question;
    }

    enum class Kind { Open, Save };

    // Enter in the file dialog's name field. GTK's file chooser keeps its accept button disabled
    // until it has looked at the text typed, a moment (150 ms) after the last key, and an Enter in
    // the field activates that button only while it is enabled: one pressed sooner does nothing.
    // A screen reader finds whether the button is enabled, and so does the test before it presses.
    void PressEnterInFileDialog(const QString& title)
    {
        if (GetParam().gtk) {
            WaitUntil("the file dialog \"" + title.toStdString() + "\" to enable its default button",
                      [&] { return DefaultButtonEnabled(bus_.Address(), title); });
        }
        Display().PressKeys(QStringLiteral("Return"));
    }

    // Typed into the file dialog's name field, then Enter. GTK's save dialog reads the folder typed
    // and offers a list of the names there that begin with the name typed; once it has read the
    // folder, it puts the rest of their common beginning into the field, selected, which a key typed
    // after replaces. So the test, as a person who watches the dialog, types a folder first and the
    // name once the list shows that the dialog has read the folder (a name alone is completed from
    // the folder the dialog opened in, which it reads as it opens); it saves only under names that
    // begin a name in the folder, so that the list shows.
    void TypeIntoFileDialog(Kind kind, const QString& typed)
    {
        const bool waitForTheList = kind == Kind::Save && GetParam().gtk;
        const QFileInfo path(QDir(lastFolder_).filePath(typed));
        ASSERT_TRUE(!waitForTheList || !path.dir().entryList({path.fileName() + u'*'}, QDir::Files).isEmpty())
            << typed.toStdString() << " begins no name in its folder";
        std::set<WindowId> shownBefore;
        for (const MappedWindow& window : Display().MappedTopLevelWindows())
            shownBefore.insert(window.id);
        // GTK's open dialog takes a path in its location field, which Ctrl+L opens.
        if (kind == Kind::Open && GetParam().gtk)
            Display().PressKeys(QStringLiteral("ctrl+l"));
        const auto waitForTheListOf = [&](const QString& names) {
            WaitUntil("the dialog to offer the names " + names.toStdString(), [&] {
                return std::ranges::any_of(Display().MappedTopLevelWindows(),
                                           [&](const MappedWindow& window) { return !shownBefore.contains(window.id); });
            });
        };
        Display().PressKeys(QStringLiteral("ctrl+a"));
        const qsizetype nameStart = waitForTheList ? typed.lastIndexOf(u'/') + 1 : 0;
        if (nameStart > 0) {
            Display().Type(typed.left(nameStart));
            waitForTheListOf(QStringLiteral("in ") + typed.left(nameStart));
        }
        Display().Type(typed.mid(nameStart));
        if (waitForTheList)
            waitForTheListOf(QStringLiteral("that begin with ") + typed);
        PressEnterInFileDialog(kind == Kind::Open ? kOpenTitle : kSaveTitle);
    }

    // Whether the file comes to hold `expected`: the keyboard is back in the editor as soon as the
    // dialog or the question has gone, a moment before the file is written.
    testing::AssertionResult Holds(const QString& relative, const std::string& expected)
    {
        try {
            WaitUntil("the file " + relative.toStdString(), [&] { return FileContents(In(relative)).toStdString() == expected; });
            return testing::AssertionSuccess();
        } catch (const WaitTimeout& timeout) {
            return testing::AssertionFailure() << timeout.what() << ", it holds:\n" << FileContents(In(relative)).toStdString();
        }
    }

    void WaitForKeyboardInTheEditor(const std::string& after)
    {
        WaitForKeyboardIn("the keyboard back in the editor after " + after, [&](const WindowId& window) { return window == mainWindow_; });
    }

    void Open(const QString& path)
    {
        user_->PressKeys(QStringLiteral("ctrl+o"));
        WaitForFileDialog(kOpenTitle);
        TypeIntoFileDialog(Kind::Open, path);
        lastFolder_ = QFileInfo(In(path)).absolutePath();
        WaitForKeyboardInTheEditor("opening " + path.toStdString());
    }

    // The name prompt, then the save dialog, where `typed` goes; what comes up after is the caller's.
    WindowId StartSave(const QString& schemeName, const QString& typed)
    {
        user_->PressKeys(QStringLiteral("ctrl+s"));
        EXPECT_TRUE(user_->ShowsAt(WindowPoints::kNamePromptFace, WindowPoints::kShellBlue)) << "the name prompt";
        Display().PressKeys(QStringLiteral("ctrl+a"));
        Display().Type(schemeName);
        Display().PressKeys(QStringLiteral("Return"));
        const WindowId dialog = WaitForFileDialog(kSaveTitle);
        TypeIntoFileDialog(Kind::Save, typed);
        return dialog;
    }

    void Save(const QString& schemeName, const QString& typed)
    {
        StartSave(schemeName, typed);
        lastFolder_ = QFileInfo(QDir(lastFolder_).filePath(typed)).absolutePath();
        WaitForKeyboardInTheEditor("saving " + typed.toStdString());
    }

    SessionBus bus_;
    WindowId mainWindow_;
    // Where the next file dialog should open: the folder of the last file chosen.
    QString lastFolder_;
};

TEST_P(DesktopDialogsEndToEnd, OpensAndSavesInTheFoldersChosenAskingOnceBeforeReplacing)
{
    const bool dialogAsks = GetParam().asksBeforeReplacing;
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("schemes")) && QDir(folder_.path()).mkdir(QStringLiteral("other")));
    const QByteArray tinFile = BuiltinFile("tin");
    const QByteArray eveningFile = BuiltinFile("lead");
    for (const auto& [name, bytes] : {std::pair{QStringLiteral("schemes/only.col"), tinFile}, std::pair{QStringLiteral("other/summer evening.col"), eveningFile}}) {
        QFile file(In(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }
    lastFolder_ = folder_.path();
    const SchemeColours tin = SchemeColours::Builtin("tin");

    Open(In(QStringLiteral("schemes/only.col")));
    ASSERT_TRUE(user_->Shows(tin));

    // Into another folder, beside a scheme there, and there again with the name alone.
    Save(QStringLiteral("first"), In(QStringLiteral("other/summer")));
    EXPECT_TRUE(Holds(QStringLiteral("other/summer.col"), tin.SavedFile("first")));
    Save(QStringLiteral("second"), QStringLiteral("summer eve"));
    EXPECT_TRUE(Holds(QStringLiteral("other/summer eve.col"), tin.SavedFile("second")));
    EXPECT_EQ(FileContents(In(QStringLiteral("other/summer evening.col"))), eveningFile);

    user_->ApplyBuiltinScheme("copper");
    ASSERT_TRUE(user_->Shows(SchemeColours::Builtin("copper")));
    Open(In(QStringLiteral("other/summer.col")));
    ASSERT_TRUE(user_->Shows(tin));

    // A file that exists, typed with its extension: one question, "Нет" (the editor's default) or
    // the dialog's "Cancel" goes back to the dialog, which keeps the name typed; Enter there asks
    // again; another name then saves beside it.
    const QString no = dialogAsks ? QStringLiteral("Escape") : kEditorsNo;
    WindowId dialog = StartSave(QStringLiteral("third"), In(QStringLiteral("schemes/only.col")));
    for (int asked = 0; asked < 2; ++asked) {
        const WindowId question = AnswerReplaceQuestion(dialog, dialogAsks, no);
        // The editor's question came after its dialog had gone, and a new one comes after it.
        dialog = WaitForFileDialog(kSaveTitle, dialogAsks ? WindowId() : question);
        if (asked == 0)
            PressEnterInFileDialog(kSaveTitle);
    }
    // The portal's dialog, which asked, is the one it was, in its folder; the path goes whole.
    TypeIntoFileDialog(Kind::Save, In(QStringLiteral("schemes/on")));
    lastFolder_ = In(QStringLiteral("schemes"));
    WaitForKeyboardInTheEditor("saving beside the file kept");
    EXPECT_EQ(FileContents(In(QStringLiteral("schemes/only.col"))), tinFile);
    EXPECT_TRUE(Holds(QStringLiteral("schemes/on.col"), tin.SavedFile("third")));

    // The name alone, of a file there once ".col" is added: whatever the dialog, the editor asks.
    AnswerReplaceQuestion(StartSave(QStringLiteral("fourth"), QStringLiteral("on")), false, kEditorsYes);
    WaitForKeyboardInTheEditor("replacing a file");
    EXPECT_TRUE(Holds(QStringLiteral("schemes/on.col"), tin.SavedFile("fourth")));

    EXPECT_EQ(QDir(folder_.path()).entryList({QStringLiteral("*.col")}, QDir::Files), QStringList()) << "nothing saved where the editor started";
}

INSTANTIATE_TEST_SUITE_P(, DesktopDialogsEndToEnd, testing::ValuesIn(kDesktops), DesktopName);

} // namespace
