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

// What a reader is told as it happens: the element the keyboard moves to, and its new colour.
TEST_F(ScreenReaderEndToEnd, TheKeyboardsMovesAndNewColoursAreAnnounced)
{
    WaitUntil("the mock-ups on the accessibility bus", [&] { return Buttons().size() > 57; });
    QProcess listener;
    StartReader(listener, {QStringLiteral("listen")});
    QString heard;
    const auto hears = [&](const QString& line) {
        listener.waitForReadyRead(0);
        heard += QString::fromUtf8(listener.readAllStandardOutput());
        return heard.contains(line);
    };
    WaitUntil("the reader to listen", [&] { return hears(QStringLiteral("listening\n")); });

    // The standby screen, then its operator.
    user_->PressKeys(QStringLiteral("Tab Tab"));
    WaitUntil("the focus on BEELINE", [&] { return hears(QStringLiteral("object:state-changed:focused\tBEELINE\t")); });
    const QColor typed(0x65, 0x43, 0x21);
    user_->PressKeys(QStringLiteral("Return"));
    user_->AnswerColourDialog(typed);
    WaitUntil("the new colour of BEELINE", [&] {
        return hears(QStringLiteral("object:property-change:accessible-description\tBEELINE\tФон #f0f0f0, шрифт #654321"));
    });
    Stop(listener);
}

}  // namespace
