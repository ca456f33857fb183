/*
 * Drives the main window with key presses and accessibility interfaces, checking the Tab and arrow
 * order over the preview's elements, the chooser, file menu and name prompt by keyboard, the focus
 * mark drawn only after keys, and what a screen reader is told. Each test starts from SetUp with
 * the window active and Timer1 stopped. Press sends a key to whichever widget has focus, and
 * Focused names the preview element under the keyboard or else the focused widget's object name.
 * Colour dialogs answer from dialogs.colourAnswers, which must be queued before the key that opens
 * them.
 */
#include "tform1.h"

#include "change_notice.h"
#include "colour_group.h"
#include "element_command_table.h"
#include "keyboard_order.h"
#include "main_window_fixture.h"
#include "flat_hint.h"
#include "preview_view.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTimer>

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Collects the children in index order, which the tests compare with the keyboard order.
std::vector<QAccessibleInterface*> Children(QAccessibleInterface* parent)
{
    std::vector<QAccessibleInterface*> children;
    for (int i = 0; i < parent->childCount(); ++i)
        children.push_back(parent->child(i));
    return children;
}

// The window as a keyboard user and a screen reader meet it: active, the clock stopped so that the
// pictures of one test compare pixel for pixel.
class KeyboardAndReaderTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Find<QTimer>("Timer1")->stop();
        form.activateWindow();
        // Asserted because every key and focus check below assumes an active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        // The cast assumes preview is a PreviewView; Focused uses view to name the element under
        // the keyboard.
        view = static_cast<PreviewView*>(preview);
    }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* focus = QApplication::focusWidget();
        // Falls back to the form when no widget has focus, so a first key still reaches the
        // window.
        QTest::keyClick(focus ? focus : static_cast<QWidget*>(&form), key, modifiers);
    }

    std::string Focused() const
    {
        QWidget* focus = QApplication::focusWidget();
        if (focus == preview)
            return view->FocusedElement() ? view->FocusedElement()->name : std::string("preview");
        // Empty when no widget has focus.
        return focus ? focus->objectName().toStdString() : std::string();
    }

    void TabTo(const char* element)
    {
        // Gives up after 80 presses, so a missing element fails the assertion below instead of
        // looping forever.
        for (int presses = 0; presses < 80 && Focused() != element; ++presses)
            Press(Qt::Key_Tab);
        ASSERT_EQ(Focused(), element);
    }

    QImage Picture() { return form.grab().toImage(); }

    // Where an element is seen on the screen: clipped by its screen.
    QRect SeenOnScreen(const PreviewElement& element) const
    {
        // An element without a parent is its own screen; otherwise it is clipped to its parent, so
        // a rect running past its screen's edge keeps only the part inside.
        const PreviewElement* container = element.parent.empty() ? &element : model().Find(element.parent);
        const QRect rect = WindowRect(model(), element) & WindowRect(model(), *container);
        // The rect is in preview coordinates while accessibility rects are global, so only the
        // top-left corner is mapped.
        return {preview->mapToGlobal(rect.topLeft()), rect.size()};
    }

    QAccessibleInterface* ElementInterface(const char* name)
    {
        for (QAccessibleInterface* group : Children(QAccessible::queryAccessibleInterface(preview))) {
            for (QAccessibleInterface* element : Children(group)) {
                // Matched by on-screen rect, since an interface's spoken name is not the element's
                // object name, as Label1's shows in a later test.
                if (element->rect() == SeenOnScreen(*model().Find(name)))
                    return element;
            }
        }
        // A non-fatal failure: the test goes on with null.
        ADD_FAILURE() << "no interface for " << name;
        return nullptr;
    }

    PreviewView* view = nullptr;
};

TEST_F(KeyboardAndReaderTest, EveryElementThatTakesAClickIsAButtonWithItsPlaceNameColoursAndPress)
{
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(preview);
    ASSERT_NE(root, nullptr);
    std::vector<std::string> groupNames;
    std::vector<QRect> rects;
    // The preview's children are groups, one per screen plus a last one, and every element inside
    // must be a pressable button with a name and a colour description.
    for (QAccessibleInterface* group : Children(root)) {
        EXPECT_EQ(group->role(), QAccessible::Grouping);
        EXPECT_EQ(group->parent(), root);
        groupNames.push_back(group->text(QAccessible::Name).toStdString());
        // Name and description pairs seen in this group; emplace returns false for a repeat, which
        // fails the check below.
        std::set<std::pair<QString, QString>> spoken;
        for (QAccessibleInterface* element : Children(group)) {
            const QString name = element->text(QAccessible::Name);
            const QString description = element->text(QAccessible::Description);
            EXPECT_EQ(element->role(), QAccessible::Button) << name.toStdString();
            EXPECT_EQ(element->parent(), group);
            EXPECT_FALSE(name.isEmpty());
            EXPECT_TRUE(description.startsWith(u"Фон #") || description.startsWith(u"Цвет #")) << description.toStdString();
            EXPECT_TRUE(spoken.emplace(name, description).second) << name.toStdString() << " twice in a screen";
            EXPECT_TRUE(group->rect().contains(element->rect())) << name.toStdString();
            auto* actions = element->actionInterface();
            ASSERT_NE(actions, nullptr);
            EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
            rects.push_back(element->rect());
        }
    }
    EXPECT_THAT(groupNames, ElementsAreArray({"Изменить цвет фона рабочего пространства внутри приложений, экран 1 из 6",
                                              "Изменить цвет фона рабочего пространства внутри приложений, экран 2 из 6",
                                              "Изменить цвет фона внутреннего меню, экран 3 из 6",
                                              "Изменить цвет фона рабочего пространства внутри приложений, экран 4 из 6",
                                              "Изменить цвет фона внутреннего меню, экран 5 из 6",
                                              "Изменить цвет фона рабочего пространства внутри приложений, экран 6 из 6",
                                              "Остальное"}));
    // The interfaces must come in KeyboardOrder, so a reader meets the elements in the order Tab
    // does.
    std::vector<QRect> expected;
    for (const PreviewElement* element : KeyboardOrder(model()))
        expected.push_back(SeenOnScreen(*element));
    EXPECT_EQ(rects, expected) << "the 57 elements with a command, on their places on the screen";
    // Their count must equal the number of element commands, so no element with a command is
    // missing for a reader.
    EXPECT_EQ(rects.size(), ElementCommands().size());
}

TEST_F(KeyboardAndReaderTest, PressDoesWhatAClickDoes)
{
    QAccessibleInterface* title = ElementInterface("Label1");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(QAccessible::Name), QStringLiteral("Секундомер"));
    // The press action on the title element opens GroupBox1, as a click on it does.
    title->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // QTRY_VERIFY waits, so the press may act on a later turn of the event loop.
    QTRY_VERIFY(Shown("GroupBox1"));

    // Queued before the press so the colour dialog it opens answers with kEditedColour.
    dialogs.colourAnswers.push_back(kEditedColour);
    ElementInterface("FlatProgressBar4")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(model().GroupColour(ColourGroup::OtherCursorShadow), kEditedColour);
    // The description follows the new colour, read back as #010203.
    EXPECT_EQ(ElementInterface("FlatProgressBar4")->text(QAccessible::Description), QStringLiteral("Цвет #010203"));
    EXPECT_TRUE(Shown("GroupBox1")) << "a direct colour command leaves the chooser open";
}

TEST_F(KeyboardAndReaderTest, TabWalksTheElementsInReadingOrderThenTheTitleButtonsAndRoundAgain)
{
    std::vector<std::string> expected;
    for (const PreviewElement* element : KeyboardOrder(model()))
        expected.push_back(element->name);
    // After the preview's elements Tab goes to the four title buttons, then wraps to the first
    // element, hence the front appended again.
    expected.insert(expected.end(), {"FlatButton25", "FlatButton43", "FlatButton24", "FlatButton23"});
    expected.push_back(expected.front());

    std::vector<std::string> walked;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        Press(Qt::Key_Tab);
        walked.push_back(Focused());
    }
    EXPECT_EQ(walked, expected);

    // Shift+Tab from the first element wraps back to the last title button.
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), "FlatButton23");
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    // Four more presses pass back over the three other title buttons and land on the last element
    // of KeyboardOrder.
    EXPECT_EQ(Focused(), "FlatProgressBar12");
}

TEST_F(KeyboardAndReaderTest, ArrowsMoveInsideAScreen)
{
    TabTo("button1");
    Press(Qt::Key_Right);
    EXPECT_EQ(Focused(), "button2");
    Press(Qt::Key_Right);
    EXPECT_EQ(Focused(), "button2") << "Panel4 is another screen";
    // Up leaves the row for the element above within the same screen.
    Press(Qt::Key_Up);
    EXPECT_EQ(Focused(), "vremya");
}

TEST_F(KeyboardAndReaderTest, EnterOpensTheChooserWhoseButtonsTheKeyboardWalksAndThenReturns)
{
    TabTo("button1");
    // Return on an element that needs a choice opens the chooser and moves the keyboard to its
    // first button.
    Press(Qt::Key_Return);
    ASSERT_TRUE(Shown("GroupBox2"));
    EXPECT_EQ(Focused(), "FlatButton6");
    Press(Qt::Key_Right);
    EXPECT_EQ(Focused(), "FlatButton7");
    Press(Qt::Key_Right);
    EXPECT_EQ(Focused(), "FlatButton8") << "the close button";
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), "FlatButton6") << "round the chooser's buttons";
    // Left from the first button wraps to the last, and the next Left steps back to the middle
    // one.
    Press(Qt::Key_Left);
    EXPECT_EQ(Focused(), "FlatButton8");
    Press(Qt::Key_Left);

    // An empty answer makes the colour dialog cancel.
    dialogs.colourAnswers.push_back(std::nullopt);
    Press(Qt::Key_Space);
    EXPECT_TRUE(Shown("GroupBox2")) << "cancelled: the chooser stays";
    EXPECT_EQ(Focused(), "FlatButton7");

    dialogs.colourAnswers.push_back(kEditedColour);
    // Confirming a colour from the middle button sets the soft key background and closes the
    // chooser.
    Press(Qt::Key_Space);
    EXPECT_EQ(model().GroupColour(ColourGroup::SoftKeyBackground), kEditedColour);
    EXPECT_FALSE(Shown("GroupBox2"));
    EXPECT_EQ(Focused(), "button1") << "back on the element after the colour dialog";

    // Space, like Return, opens the chooser again from button1.
    Press(Qt::Key_Space);
    ASSERT_TRUE(Shown("GroupBox2"));
    Press(Qt::Key_Escape);
    EXPECT_FALSE(Shown("GroupBox2")) << "Esc closes it as its X does";
    EXPECT_EQ(Focused(), "button1");

    TabTo("operator");
    dialogs.colourAnswers.push_back(kEditedColour);
    // operator has a direct command, so the keypad Enter opens the colour dialog at once and uses
    // up the queued answer, as the empty queue then shows.
    Press(Qt::Key_Enter);
    EXPECT_EQ(model().GroupColour(ColourGroup::StandbyText), kEditedColour) << "a direct command on Enter";
    EXPECT_THAT(dialogs.colourAnswers, IsEmpty());
}

TEST_F(KeyboardAndReaderTest, TheFocusMarkShowsAfterAKeyOnlyAndGoesWithAClick)
{
    // Grabbed before any key, so later pictures can be compared with a window that has no mark.
    const QImage start = Picture();

    // With no colour given, the picture afterwards equals the start, so only the keyboard moved.
    EditWorkspaceColour(std::nullopt);
    EXPECT_EQ(Focused(), "Panel1") << "a click puts the keyboard there";
    EXPECT_EQ(Picture(), start) << "but shows no mark";

    Press(Qt::Key_Tab);
    ASSERT_EQ(Focused(), "operator");
    const QImage marked = Picture();
    const QRect rect = WindowRect(model(), *model().Find("operator"));
    // The mark may touch only the one-pixel ring just outside the element's rect, and every
    // changed pixel is checked to lie in it.
    const QRect ring = rect.adjusted(-1, -1, 1, 1);
    int changed = 0;
    for (int y = 0; y < start.height(); ++y) {
        for (int x = 0; x < start.width(); ++x) {
            if (marked.pixel(x, y) == start.pixel(x, y))
                continue;
            ++changed;
            EXPECT_TRUE(ring.contains(x, y) && !rect.contains(x, y)) << x << ", " << y << " outside the mark";
        }
    }
    // More changed pixels than the ring's width, that is more than one full edge, shows the mark
    // is really drawn and not a stray pixel.
    EXPECT_GT(changed, ring.width()) << "the mark is drawn";
    // Two opposite corners of the ring must be pure black or white.
    for (const QPoint corner : {ring.topLeft(), ring.bottomRight()})
        EXPECT_TRUE(marked.pixelColor(corner) == Qt::black || marked.pixelColor(corner) == Qt::white);

    QTest::mouseClick(preview, Qt::LeftButton, {}, kBareWindow);
    EXPECT_EQ(Picture(), start) << "a click ends the mark";
    // An arrow key, not only Tab, brings the mark back.
    Press(Qt::Key_Left);
    EXPECT_NE(Picture(), start) << "an arrow brings it back";
}

TEST_F(KeyboardAndReaderTest, F10WalksTheFileMenuAndItsSchemes)
{
    TabTo("Label1");
    // F10 opens the file menu with the keyboard on its first item.
    Press(Qt::Key_F10);
    ASSERT_TRUE(Shown("mfile1"));
    EXPECT_EQ(Focused(), "FlatButton26");
    Press(Qt::Key_Down);
    EXPECT_EQ(Focused(), "FlatButton32");
    Press(Qt::Key_Up);
    // Two Ups: back to the first item, then round to the last.
    Press(Qt::Key_Up);
    EXPECT_EQ(Focused(), "FlatButton33") << "round the ends";
    Press(Qt::Key_Down);
    // Right on the first item opens the scheme submenu on its first scheme; Left closes it and
    // returns to the item.
    Press(Qt::Key_Right);
    ASSERT_TRUE(Shown("mfile2"));
    EXPECT_EQ(Focused(), "FlatButton27");
    Press(Qt::Key_Left);
    EXPECT_FALSE(Shown("mfile2"));
    EXPECT_EQ(Focused(), "FlatButton26");
    Press(Qt::Key_Return);
    ASSERT_TRUE(Shown("mfile2"));
    Press(Qt::Key_Escape);
    EXPECT_FALSE(Shown("mfile2")) << "Esc closes one level";
    EXPECT_TRUE(Shown("mfile1"));
    Press(Qt::Key_Escape);
    EXPECT_FALSE(Shown("mfile1"));
    EXPECT_EQ(Focused(), "Label1") << "the keyboard goes back where it was";

    // Right opens the schemes at once, and three Downs reach the fourth scheme, which applies the
    // classic colours on Return.
    Press(Qt::Key_F10);
    Press(Qt::Key_Right);
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    EXPECT_EQ(Focused(), "FlatButton30");
    Press(Qt::Key_Return);
    EXPECT_EQ(Colours(model()), ColoursOf("classic"));
    EXPECT_FALSE(Shown("mfile1"));
    EXPECT_FALSE(Shown("mfile2"));
    // Applying a scheme closes both menus and returns the keyboard to the element it left.
    EXPECT_EQ(Focused(), "Label1");

    TabTo("FlatButton25");
    Press(Qt::Key_Return);
    EXPECT_TRUE(Shown("mfile1")) << "Enter on \"Файл\" goes into the menu";
    EXPECT_EQ(Focused(), "FlatButton26");
    Press(Qt::Key_Escape);
    EXPECT_FALSE(Shown("mfile1"));
    EXPECT_EQ(Focused(), "FlatButton25");
}

TEST_F(KeyboardAndReaderTest, TheNamePromptsButtonsAreReachedWithTab)
{
    // F10 and two Downs reach the menu's third item; Return on it opens the name prompt with the
    // edit focused.
    Press(Qt::Key_F10);
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    ASSERT_TRUE(Shown("mfile3"));
    EXPECT_EQ(Focused(), "FlatEdit1");
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), "FlatButton38");
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), "FlatButton39");
    // The prompt's Return key goes to OK only while the edit has the keyboard, so here Return
    // presses the focused X.
    Press(Qt::Key_Return);
    EXPECT_FALSE(Shown("mfile3")) << "Enter on its X";
}

// The toolkit sends the events only with a reader listening, which the offscreen platform never has:
// here the interfaces are asked what the events would make a reader ask.
TEST_F(KeyboardAndReaderTest, TheReaderFindsTheFocusAndTheColoursOfTheMoment)
{
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(preview);
    TabTo("operator");
    QAccessibleInterface* standby = ElementInterface("operator");
    // The preview's focusChild must be the element Tab reached, and only that element reports the
    // focused state.
    EXPECT_EQ(root->focusChild(), standby);
    EXPECT_TRUE(standby->state().focused);
    EXPECT_FALSE(ElementInterface("data")->state().focused);

    const QString before = standby->text(QAccessible::Description);
    // The same interface object is read again after the change, and its description must show the
    // new workspace colour.
    EditWorkspaceColour();
    EXPECT_TRUE(standby->text(QAccessible::Description).startsWith(u"Фон #010203, шрифт #")) << "drawn on the workspace";
    EXPECT_EQ(root->focusChild(), ElementInterface("Panel1")) << "the click moved the keyboard";
    // Sent straight to the focus widget, Panel1 after the click, so the window's Ctrl+Z undo
    // restores the old description.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(standby->text(QAccessible::Description), before) << "undone";
}

// A change the keyboard does not come back with is one notice, with the element the keyboard is on.
TEST_F(KeyboardAndReaderTest, EachChangeIsOneNoticeWithTheElementTheKeyboardIsOn)
{
    auto* notice = Find<ChangeNotice>("changeNotice");
    QSignalSpy said(notice, &ChangeNotice::said);
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(notice);
    EXPECT_EQ(read->role(), QAccessible::Notification);

    TabTo("operator");
    dialogs.colourAnswers.push_back(kEditedColour);
    Press(Qt::Key_Return);
    EXPECT_EQ(said.count(), 0) << "heard as the keyboard comes back to the element";

    // Undo is told once, naming the element the keyboard is on and its colours.
    Press(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(said.count(), 1);
    EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("Отменено"));
    EXPECT_TRUE(read->text(QAccessible::Description).startsWith(u"BEELINE: фон #f0f0f0, шрифт #907050"))
        << read->text(QAccessible::Description).toStdString();
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(said.count(), 2);
    EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("Повторено"));

    ApplyFromMenu("tin");
    // The scheme's notice is not there right after the call; it arrives later, which QTRY_COMPARE
    // waits for.
    EXPECT_EQ(said.count(), 2) << "told once the command is over";
    QTRY_COMPARE(said.count(), 3);
    EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("Схема tin"));

    // A colour confirmed for an element the keyboard is not on is told with that element.
    TabTo("FlatButton25");
    EditWorkspaceColour();
    ASSERT_EQ(said.count(), 4);
    EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("Цвет изменён"));
    EXPECT_TRUE(read->text(QAccessible::Description).startsWith(u"Изменить цвет фона рабочего пространства внутри приложений: цвет #010203"))
        << read->text(QAccessible::Description).toStdString();
}

TEST_F(KeyboardAndReaderTest, TheColourDialogIsToldWhatItChangesAndWhereItStarts)
{
    TabTo("button1");
    Press(Qt::Key_Return);
    // The chooser's second button opens the first colour dialog recorded below.
    Press(Qt::Key_Right);
    dialogs.colourAnswers.push_back(kEditedColour);
    Press(Qt::Key_Return);
    TabTo("operator");
    dialogs.colourAnswers.push_back(std::nullopt);
    Press(Qt::Key_Return);
    // One dialog per Return; each records what it changes and, for the second, the colour it
    // starts from.
    ASSERT_EQ(dialogs.colourQuestions.size(), 2U);
    EXPECT_EQ(dialogs.colourQuestions[0].subject, QStringLiteral("Кальк.: фон"));
    EXPECT_EQ(dialogs.colourQuestions[1].subject, QStringLiteral("BEELINE: шрифт"));
    EXPECT_EQ(dialogs.colourQuestions[1].start,
              QStringLiteral("Начинается с последнего подтверждённого цвета #010203; сейчас #907050"));
}

TEST_F(KeyboardAndReaderTest, AChooserOpenedWithThePointerTakesTheKeyboardAndIsNamedByItsQuestion)
{
    const QImage start = Picture();
    const QRect rect = WindowRect(model(), *model().Find("button1"));
    // A pointer click on button1's centre opens the chooser, which takes the keyboard just as
    // Return does.
    QTest::mouseClick(preview, Qt::LeftButton, {}, rect.center());
    ASSERT_TRUE(Shown("GroupBox2"));
    EXPECT_EQ(Focused(), "FlatButton6");
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(Find<QWidget>("GroupBox2"));
    EXPECT_EQ(read->role(), QAccessible::Grouping);
    EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("Кнопки выбора: Изменять цвет фона или шрифта?"));
    EXPECT_EQ(Find<QWidget>("FlatButton8")->accessibleName(), QStringLiteral("Закрыть"));
    Click("FlatButton8");
    // Focus moved by the pointer draws no mark, so once the chooser is closed the window looks as
    // at the start.
    EXPECT_EQ(Picture(), start) << "a pointer user sees no keyboard";
}

TEST_F(KeyboardAndReaderTest, TheTitleButtonsAreNamedForWhatTheyDo)
{
    EXPECT_EQ(Find<QWidget>("FlatButton24")->accessibleName(), QStringLiteral("Свернуть"));
    EXPECT_EQ(Find<QWidget>("FlatButton23")->accessibleName(), QStringLiteral("Закрыть"));
}

// Offered selected, left by Esc from anywhere in it, never by Tab; the keyboard goes back.
TEST_F(KeyboardAndReaderTest, TheNamePromptHoldsTheKeyboardUntilEscGivesItBack)
{
    TabTo("operator");
    Press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(Shown("mfile3"));
    // The typed name is kept for the next prompt, where it is offered selected.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("first"));
    Press(Qt::Key_Escape);
    EXPECT_FALSE(Shown("mfile3"));
    EXPECT_EQ(Focused(), "operator");

    Press(Qt::Key_S, Qt::ControlModifier);
    auto* edit = Find<QLineEdit>("FlatEdit1");
    EXPECT_EQ(edit->selectedText(), QStringLiteral("first")) << "typing replaces it";
    // Tab goes OK, X, edit, OK: round the prompt's three widgets, never out of it.
    for (const char* expected : {"FlatButton38", "FlatButton39", "FlatEdit1", "FlatButton38"}) {
        Press(Qt::Key_Tab);
        EXPECT_EQ(Focused(), expected);
    }
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), "FlatEdit1");
    Press(Qt::Key_Tab);
    Press(Qt::Key_Escape);
    EXPECT_FALSE(Shown("mfile3")) << "Esc on its OK";
    EXPECT_EQ(Focused(), "operator");
}

TEST_F(KeyboardAndReaderTest, APromptTheCloseQuestionOpenedGoesWithItsMenuInOneEsc)
{
    ApplyFromMenu("tin");
    // Closing after the scheme and its undo asks the queued question; Yes opens the name prompt
    // with the file menu under it.
    Press(Qt::Key_Z, Qt::ControlModifier);
    dialogs.yesNoCancelAnswers = {Dialogs::Answer::Yes};
    form.close();
    ASSERT_TRUE(Shown("mfile3"));
    ASSERT_TRUE(Shown("mfile1"));
    // One Esc closes both the prompt and the menu it came with.
    Press(Qt::Key_Escape);
    EXPECT_FALSE(Shown("mfile3"));
    EXPECT_FALSE(Shown("mfile1"));
}

TEST_F(KeyboardAndReaderTest, TheFocusedElementsHintShowsAfterAKeyAndGoesWithTheNext)
{
    auto* hint = form.findChild<FlatHint*>(QStringLiteral("FlatHint1"));
    TabTo("Label1");
    // The hint appears after a delay, hence the waiting check.
    QTRY_VERIFY(hint->isShowing());
    EXPECT_EQ(hint->shownText().toStdString(), model().HintOf(*model().Find("Label1")));
    // The next key, here an arrow, hides it.
    Press(Qt::Key_Right);
    EXPECT_FALSE(hint->isShowing());
}

// The copied picture is the window as a pointer user sees it, whatever the keyboard did.
TEST_F(KeyboardAndReaderTest, TheWindowsPictureHoldsNoFocusMark)
{
    // Taken before any key, so it holds no mark.
    const QImage unmarked = form.Picture(1).toImage();
    TabTo("operator");
    ASSERT_NE(Picture(), unmarked) << "the mark is on the screen";
    // After Tab the screen shows the mark, yet the picture taken the same way is unchanged.
    EXPECT_EQ(form.Picture(1).toImage(), unmarked);
}

}  // namespace
