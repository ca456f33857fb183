/*
 * Checks keyboard navigation over the default PreviewModel. It covers the Tab order as a list of
 * element names, the containers of the groups, and that Tab reaches exactly the elements named in
 * the command table. Arrow moves are checked through a table of Move cases. Each test builds its
 * own model and compares names, so any change to the layout, the reading order or the command
 * table shows up here as a changed list.
 */
#include "keyboard_order.h"

#include "element_command_table.h"

#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Turns elements into their names so that the matchers can compare them with string literals; the
// input must hold no null pointer, since each one is dereferenced.
std::vector<std::string> Names(const std::vector<const PreviewElement*>& elements)
{
    std::vector<std::string> names;
    for (const PreviewElement* element : elements)
        names.push_back(element->name);
    return names;
}

TEST(KeyboardOrderTest, TabRunsScreenByScreenInReadingOrderThenTheSwatches)
{
    const PreviewModel model;
    // The screen names appear because each screen is the first element of its own group. `other`
    // is only a container and never appears, so its twelve swatches follow the sixth screen
    // directly. Any change to the screen order or to the row grouping inside a screen changes this
    // list.
    EXPECT_THAT(Names(KeyboardOrder(model)),
                testing::ElementsAre(
                    "Panel1", "operator", "data", "vremya", "button1", "button2",
                    "Panel4", "popap", "buttons7", "buttons8",
                    "Panel6", "Label22", "Label58", "Label38", "Label59", "Label56", "Label60", "buttons11", "buttons12",
                    "Panel2", "Label1", "sec", "buttons3", "buttons4",
                    "Panel3", "Label3", "Label4", "Label7", "scrollbar", "polzynok", "Label6", "Label9", "buttons5", "buttons6",
                    "Panel5", "Label13", "Label2", "Label15", "Label12", "Label16", "Label17", "Label18", "Label14",
                    "buttons9", "buttons10",
                    "FlatProgressBar1", "FlatProgressBar2", "FlatProgressBar3", "FlatProgressBar4", "FlatProgressBar5",
                    "FlatProgressBar6", "FlatProgressBar7", "FlatProgressBar8", "FlatProgressBar9", "FlatProgressBar10",
                    "FlatProgressBar11", "FlatProgressBar12"));
}

TEST(KeyboardOrderTest, EveryElementWithACommandIsReachedOnce)
{
    const PreviewModel model;
    // The command table lists each commanded element by name; its names are collected as plain
    // strings.
    std::vector<std::string> commanded;
    for (const ElementCommand& command : ElementCommands())
        commanded.emplace_back(command.element);
    // UnorderedElementsAreArray also compares counts: an element reached twice, or reached without
    // a command, or a command whose element Tab never reaches, fails the test.
    EXPECT_THAT(Names(KeyboardOrder(model)), testing::UnorderedElementsAreArray(commanded));
}

TEST(KeyboardOrderTest, TheGroupsAreTheSixScreensAndOther)
{
    const PreviewModel model;
    std::vector<std::string> containers;
    for (const KeyboardGroup& group : KeyboardGroups(model))
        containers.push_back(group.container->name);
    // The screens follow their places on the preview, not the numbers in their names; `other`
    // always comes last.
    EXPECT_THAT(containers, testing::ElementsAre("Panel1", "Panel4", "Panel6", "Panel2", "Panel3", "Panel5", "other"));
}

// One arrow press: from the element named `from` in `direction`, expecting the element named `to`.
struct Move {
    std::string from;
    KeyboardDirection direction;
    std::string to;  // empty: nothing lies that way
    std::string why;

    // Gives gtest a readable label for a failing parameter, the start element and the reason,
    // instead of a byte dump of the struct.
    friend void PrintTo(const Move& move, std::ostream* out) { *out << move.from << ": " << move.why; }
};

class ArrowTest : public testing::TestWithParam<Move> {};

TEST_P(ArrowTest, GoesToTheNearestElementThatWayInsideTheScreen)
{
    const PreviewModel model;
    // Every `from` must name an element of the model, since the result of Find is dereferenced.
    const PreviewElement* to = NearestInDirection(model, *model.Find(GetParam().from), GetParam().direction);
    // A null result becomes the empty string, so the cases where nothing lies that way compare
    // like the others.
    EXPECT_EQ(to ? to->name : std::string(), GetParam().to);
}

using enum KeyboardDirection;

// The cases cover the soft keys counted as one row, the screen's edge stopping a move, a move from
// the screen itself, the swatches of `other` and the last swatch with nothing below it.
INSTANTIATE_TEST_SUITE_P(
    Moves, ArrowTest,
    testing::Values(
        Move{"button1", Right, "button2", "the soft keys are one row"},
        Move{"button2", Left, "button1", "and back"},
        Move{"button2", Right, "", "nothing beyond the screen's edge: Panel4 is another screen"},
        Move{"button1", Up, "data", "the date stands above the left soft key"},
        Move{"Label7", Down, "Label6", "the cursor lies below the first item"},
        Move{"Label6", Down, "Label9", "and the second item below the cursor"},
        Move{"Label3", Right, "Label4", "the menu bar's title, then its number, not the item below"},
        Move{"Panel3", Down, "Label9", "from the screen itself: the nearest below its middle"},
        Move{"Label15", Down, "Label16", "the pop-up's title, then its cursor"},
        Move{"FlatProgressBar1", Down, "FlatProgressBar2", "the swatches one below the other"},
        Move{"FlatProgressBar12", Down, "", "the last swatch"},
        Move{"Label1", Down, "sec", "the clock below the stopwatch's title, nearer than the screen's middle"}));

}  // namespace
