/*
 * Checks the chooser table's own rules against what Choosers() returns: each chooser is named
 * after its place, option buttons do not overlap and fit the inner panel, a question's height
 * matches its line count, and every button name is unique across all choosers with a handler
 * formed by appending "Click".
 */
#include "chooser_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

TEST(Choosers, AreNumberedByTheirPlace)
{
    const auto choosers = Choosers();
    // Index i must hold GroupBox(i + 1), so index 0 is GroupBox1; the command table's GroupBox(n)
    // helper turns a number into an index by this same rule.
    for (std::size_t i = 0; i < choosers.size(); ++i)
        EXPECT_EQ(choosers[i].name, "GroupBox" + std::to_string(i + 1));
}

TEST(Choosers, OptionsStandSideBySideInsideTheInnerPanel)
{
    for (const Chooser& chooser : Choosers()) {
        // freeFrom is the first x after the previous option, so options must be listed left to
        // right; an option whose left equals freeFrom touches its neighbour and still passes.
        int freeFrom = 0;
        for (const ChooserOption& option : chooser.options) {
            EXPECT_GE(option.left, freeFrom) << option.button;
            freeFrom = option.left + option.width;
        }
        EXPECT_LE(freeFrom, kChooserPanelBounds.width) << chooser.name;
    }
}

TEST(Choosers, QuestionsFitTheirLines)
{
    for (const Chooser& chooser : Choosers()) {
        // Each '\n' adds one line at 13 pixels: a question with one break needs a height of 26.
        const auto lines = 1 + std::ranges::count(chooser.question, '\n');
        EXPECT_EQ(chooser.questionBounds.height, 13 * lines) << chooser.name;
    }
}

TEST(Choosers, EveryButtonIsOneOfItsOwnWithItsOwnHandler)
{
    // One set for all choosers, so a name used twice fails wherever it appears: as a close button,
    // as an option, or once as each.
    std::set<std::string_view> buttons;
    for (const Chooser& chooser : Choosers()) {
        EXPECT_TRUE(buttons.insert(chooser.closeButton).second) << chooser.closeButton;
        EXPECT_EQ(std::string(chooser.closeHandler), std::string(chooser.closeButton) + "Click");
        for (const ChooserOption& option : chooser.options) {
            EXPECT_TRUE(buttons.insert(option.button).second) << option.button;
            EXPECT_EQ(std::string(option.handler), std::string(option.button) + "Click");
        }
    }
}

}  // namespace
