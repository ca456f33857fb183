/*
 * Checks the command table against the model. Each element of a default PreviewModel has a command
 * except a listed set that only takes the click, and each command names an element the model has.
 * Each direct command recolours a group the clicked element belongs to. Sample rows, including
 * shared handlers, are found with the expected handler, kind, and chooser or group.
 */
#include "element_command_table.h"

#include "catalogue.h"
#include "chooser_table.h"
#include "preview_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>

namespace {

using enum ColourGroup;
using Kind = ElementCommand::Kind;

TEST(ElementCommands, EveryElementHasACommandButTheLinesPicturesAndLabelsOfOther)
{
    // Any element of the model outside this set must have a row, so an element added to the model
    // without a decided command fails here.
    const std::set<std::string> takeTheClickOnly = {
        "line1",   "line2",   "Label21", "Label23", "Label39", "Label57", "Label24", "Label25", "Label26",
        "Label27", "Label28", "Label29", "Label30", "Label31", "Label32", "Label33", "Label34", "Label35",
        "Label36", "Label37", "Label49", "Label50", "Label51", "Label52", "Label53", "Label54", "Label55",
        "Image1",  "Image2",  "other",   "Label44", "Label45", "Label46", "Label47", "Label48", "Label61",
        "Label62", "Label63", "Label64", "Label65", "Label66", "Label67"};
    const PreviewModel model;
    for (const PreviewElement& element : model.Elements())
        EXPECT_EQ(FindElementCommand(element.name) == nullptr, takeTheClickOnly.contains(element.name)) << element.name;
    // The reverse check: no row may name an element the model does not have.
    for (const ElementCommand& command : ElementCommands())
        EXPECT_NE(model.Find(command.element), nullptr) << command.element;
}

// A direct command recolours a group the clicked element itself shows.
TEST(ElementCommands, DirectCommandsPickAGroupOfTheClickedElement)
{
    for (const ElementCommand& command : ElementCommands()) {
        if (command.kind != Kind::PickColour)
            continue;
        // GroupMembers gives element and role pairs; one pair naming the clicked element suffices,
        // whatever its role.
        const auto members = GroupMembers(command.group);
        EXPECT_TRUE(std::ranges::any_of(members, [&](const ElementRole& m) { return m.element == command.element; }))
            << command.element;
    }
}

// chooser here is the GroupBox number, not the index ElementCommand holds. For OpenChooser rows
// group is not read, and for PickColour rows chooser is not read.
struct Expected {
    std::string element;
    std::string handler;
    Kind kind;
    int chooser;
    ColourGroup group;

    friend void PrintTo(const Expected& expected, std::ostream* out) { *out << expected.element; }
};

class ElementCommandTest : public testing::TestWithParam<Expected> {};

TEST_P(ElementCommandTest, IsFoundByElement)
{
    const ElementCommand* command = FindElementCommand(GetParam().element);
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->handler, GetParam().handler);
    EXPECT_EQ(command->kind, GetParam().kind);
    // Goes through the chooser's name, so Label18's stored index 3 has to name GroupBox4.
    if (GetParam().kind == Kind::OpenChooser)
        EXPECT_EQ(Choosers()[command->chooser].name, "GroupBox" + std::to_string(GetParam().chooser));
    else
        EXPECT_EQ(command->group, GetParam().group);
}

// Label3, buttons11, buttons8 and Label9 are rows whose handler is not their own name plus
// "Click".
INSTANTIATE_TEST_SUITE_P(
    Rows, ElementCommandTest,
    testing::Values(Expected{"Label3", "Label1Click", Kind::OpenChooser, 1, {}},
                    Expected{"buttons11", "button1Click", Kind::OpenChooser, 2, {}},
                    Expected{"buttons8", "button2Click", Kind::OpenChooser, 2, {}},
                    Expected{"Label18", "Label18Click", Kind::OpenChooser, 4, {}},
                    Expected{"Label38", "Label38Click", Kind::OpenChooser, 7, {}},
                    Expected{"Panel6", "Panel6Click", Kind::PickColour, 0, InnerMenuBackground},
                    Expected{"Label9", "Label7Click", Kind::PickColour, 0, MenuItemText},
                    Expected{"vremya", "vremyaClick", Kind::PickColour, 0, StandbyText},
                    Expected{"FlatProgressBar2", "FlatProgressBar2Click", Kind::PickColour, 0, OtherAddress},
                    Expected{"FlatProgressBar7", "FlatProgressBar7Click", Kind::PickColour, 0, OtherIconCorners}));

}  // namespace
