#include "accessibility_bus.h"
#include "child_process.h"
#include "editor_test.h"
#include "scheme_colours.h"
#include "wait_until.h"

#include <QColor>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>

namespace {

// The inner panel of the chooser `GroupBox1`: its navy edge shows once the chooser is open.
constexpr QPoint kChooserPanelEdge{16, 320};
const QColor kNavy(0, 0, 128);

// The editor on a desktop session with the AT-SPI bus, read and pressed from outside as a screen
// reader does, through pyatspi.
class ScreenReaderEndToEnd : public EditorTest {
protected:
    ScreenReaderEndToEnd()
        : EditorTest(QStringLiteral("reader"))
    {
        editorEnvironment_ = bus_.Environment();
    }

    void StartReader(QProcess& reader, const QStringList& arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(bus_.Environment());
        reader.setProcessEnvironment(environment);
        DieWithParent(reader);
        reader.start(QStringLiteral(SYSTEM_PYTHON3_PROGRAM), QStringList{QStringLiteral(ACCESSIBLE_TREE_SCRIPT)} + arguments);
    }

    // What accessible_tree.py answers; a failure of the script fails the test.
    QString Reader(const QStringList& arguments)
    {
        QProcess reader;
        StartReader(reader, arguments);
        const bool finished = reader.waitForFinished(static_cast<int>(kPatience.count()));
        EXPECT_TRUE(finished && reader.exitCode() == 0) << reader.readAllStandardError().toStdString();
        return QString::fromUtf8(reader.readAllStandardOutput());
    }

    // "name<tab>description" of every push button the reader finds.
    QStringList Buttons() { return Reader({QStringLiteral("buttons")}).split(u'\n', Qt::SkipEmptyParts); }

    AccessibilityBus bus_;
};

TEST_F(ScreenReaderEndToEnd, TheElementsAreButtonsWithTheirColoursAndPressDoesWhatAClickDoes)
{
    QStringList buttons;
    WaitUntil("the mock-ups on the accessibility bus", [&] {
        buttons = Buttons();
        return buttons.contains(QStringLiteral("Секундомер\tФон #f0f0f0, шрифт #604000"));
    });
    const auto drawn = std::ranges::count_if(buttons, [](const QString& line) {
        return line.contains(QStringLiteral("\tФон #")) || line.contains(QStringLiteral("\tЦвет #"));
    });
    EXPECT_EQ(drawn, 57) << buttons.join(u'\n').toStdString();
    EXPECT_TRUE(buttons.contains(QStringLiteral("Рамка поп-апа слева\tЦвет #b08060")));

    Reader({QStringLiteral("press"), QStringLiteral("Секундомер")});
    EXPECT_TRUE(user_->ShowsAt(kChooserPanelEdge, kNavy)) << "the chooser of the menu bar opened";

    const QColor typed(0x12, 0x34, 0x56);
    Reader({QStringLiteral("press"), QStringLiteral("Телефон")});
    user_->AnswerColourDialog(typed);
    EXPECT_TRUE(user_->Shows(SchemeColours::Builtin("bronze").With(ColourGroup::OtherPhone, typed)));
    WaitUntil("the reader to find the new colour", [&] {
        return Buttons().contains(QStringLiteral("Телефон\tЦвет #123456"));
    });
}

// What a reader is told as it happens, from `listener`: each line once, in order.
class ListeningReader : public ScreenReaderEndToEnd {
protected:
    void SetUp() override
    {
        ScreenReaderEndToEnd::SetUp();
        WaitUntil("the mock-ups on the accessibility bus", [&] { return Buttons().size() > 57; });
        StartReader(listener_, {QStringLiteral("listen")});
        Hears("the reader to listen", QStringLiteral("listening\n"));
    }

    void TearDown() override
    {
        Stop(listener_);
        if (HasFailure())
            std::cerr << "The reader heard:\n" << heard_.toStdString() << unread_.toStdString() << '\n';
        ScreenReaderEndToEnd::TearDown();
    }

    // Waits for a line that `heard` accepts, after the last one heard; gives it.
    template <class Accept>
    QString HearsLine(const std::string& what, Accept accept)
    {
        QString line;
        WaitUntil(what, [&] {
            listener_.waitForReadyRead(0);
            unread_ += QString::fromUtf8(listener_.readAllStandardOutput());
            for (qsizetype end = unread_.indexOf(u'\n'); end >= 0; end = unread_.indexOf(u'\n')) {
                line = unread_.left(end + 1);
                unread_.remove(0, end + 1);
                heard_ += line;
                if (accept(line))
                    return true;
            }
            return false;
        });
        return line;
    }

    void Hears(const std::string& what, const QString& start)
    {
        HearsLine(what, [&](const QString& line) { return line.startsWith(start); });
    }

    QProcess listener_;
    QString heard_;
    QString unread_;
};

// The element the keyboard moves to, its new colour as the keyboard comes back from the colour
// dialog, and an undo that the keyboard does not come back with.
TEST_F(ListeningReader, TheKeyboardsMovesAndNewColoursAreAnnounced)
{
    // The standby screen, then its operator.
    user_->PressKeys(QStringLiteral("Tab Tab"));
    Hears("the focus on BEELINE", QStringLiteral("object:state-changed:focused\tBEELINE\t"));
    const QColor typed(0x65, 0x43, 0x21);
    session_->Display().PressKeys(QStringLiteral("Return"));
    user_->AnswerColourDialog(typed);
    Hears("the keyboard back on BEELINE with its new colour",
          QStringLiteral("object:state-changed:focused\tBEELINE\tФон #f0f0f0, шрифт #654321"));

    session_->Display().PressKeys(QStringLiteral("ctrl+z"));
    Hears("the undo told", QStringLiteral("object:state-changed:showing\tОтменено\tBEELINE: фон #f0f0f0, шрифт #907050"));
}

// After every open the keyboard is back where it was: Tab goes on from the element, Shift+Tab back.
TEST_F(ListeningReader, TheKeyboardComesBackAfterEveryOpen)
{
    const QString path = folder_.filePath(QStringLiteral("saved"));
    user_->SaveAs(QStringLiteral("saved"), path);
    user_->PressKeys(QStringLiteral("Tab Tab"));
    Hears("the focus on BEELINE", QStringLiteral("object:state-changed:focused\tBEELINE\t"));
    session_->Display().PressKeys(QStringLiteral("Return"));
    user_->AnswerColourDialog(QColor(0x65, 0x43, 0x21));
    Hears("the keyboard back on BEELINE", QStringLiteral("object:state-changed:focused\tBEELINE\t"));

    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        user_->OpenWithKeysAlone(path + QStringLiteral(".col"));
        session_->Display().PressKeys(QStringLiteral("Tab"));
        HearsLine("Tab to go on from BEELINE", [](const QString& line) {
            return line.startsWith(QStringLiteral("object:state-changed:focused\t")) && !line.contains(QStringLiteral("\tBEELINE\t"));
        });
        session_->Display().PressKeys(QStringLiteral("shift+Tab"));
        Hears("Shift+Tab to go back", QStringLiteral("object:state-changed:focused\tBEELINE\t"));
        // Told once the window has the keyboard again, before or after the moves.
        WaitUntil("the open told", [&] {
            listener_.waitForReadyRead(0);
            unread_ += QString::fromUtf8(listener_.readAllStandardOutput());
            return (heard_ + unread_).count(QStringLiteral("object:state-changed:showing\tОткрыт файл saved.col\t")) == round + 1;
        });
    }
}

}  // namespace
