/*
 * Tests the contrast formula against known WCAG values in both argument orders. It checks that the
 * pair table matches the backgrounds the model really draws, and pins which built-in schemes fall
 * below three to one. It also checks the warning line a hint gains. The hint fixture starts from
 * the bronze built-in and recolours groups to move a pair across the threshold.
 */
#include "readability.h"

#include "apply_scheme.h"
#include "builtin_schemes.h"
#include "catalogue.h"
#include "preview_test_support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using enum ColourGroup;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr TColor kBlack = 0;
constexpr TColor kWhite = ComposeColor(255, 255, 255);

struct ContrastCase {
    const char* name;
    TColor first;
    TColor second;
    double ratio;
};

class ContrastRatioTest : public testing::TestWithParam<ContrastCase> {};

TEST_P(ContrastRatioTest, FollowsWcag2EitherWayRound)
{
    const ContrastCase& c = GetParam();
    // A tolerance of 0.005 fits expected ratios given to two decimals, such as 4.48.
    EXPECT_NEAR(ContrastRatio(c.first, c.second), c.ratio, 0.005);
    // The second check demands exact symmetry, which the max/min in ContrastRatio gives.
    EXPECT_DOUBLE_EQ(ContrastRatio(c.first, c.second), ContrastRatio(c.second, c.first));
}

// The last argument names each instance after its case, so a failure reads, for example,
// PureBlueOnBlack.
INSTANTIATE_TEST_SUITE_P(
    Colours, ContrastRatioTest,
    testing::Values(ContrastCase{"BlackOnWhite", kBlack, kWhite, 21.0},
                    ContrastCase{"Same", ComposeColor(40, 90, 200), ComposeColor(40, 90, 200), 1.0},
                    ContrastCase{"GreyOnWhite", ComposeColor(0x77, 0x77, 0x77), kWhite, 4.48},
                    // Green weighs most, blue least: the byte order of TColor matters.
                    ContrastCase{"PureGreenOnBlack", ComposeColor(0, 255, 0), kBlack, 15.3},
                    ContrastCase{"PureBlueOnBlack", ComposeColor(0, 0, 255), kBlack, 2.44},
                    ContrastCase{"PureRedOnBlack", ComposeColor(255, 0, 0), kBlack, 5.25}),
    [](const auto& info) { return std::string(info.param.name); });

// The background each text of the mock-ups is drawn on: its own `Color`, or its screen's.
TEST(ReadabilityPairs, NameEveryTextOfTheMockUpsWithTheBackgroundItIsDrawnOn)
{
    PreviewModel model;
    // With every group in its own colour, colour equality below identifies the background group;
    // if two groups shared a colour, a wrong pair could pass.
    GiveEveryGroupItsColour(model);
    std::set<ColourGroup> shown;
    for (const PreviewElement& element : model.Elements()) {
        const std::optional<ColourGroup> text = GroupOfRole({element.name, ColourRole::FontColor});
        const ReadabilityPair* pair = PairShownBy(element);
        // Elements with no text group or no caption must map to no pair, matching PairShownBy's
        // early returns.
        if (!text || element.caption.empty()) {
            EXPECT_EQ(pair, nullptr) << element.name;
            continue;
        }
        ASSERT_NE(pair, nullptr) << element.name;
        shown.insert(pair->text);
        EXPECT_EQ(pair->text, *text) << element.name;
        // The element's own Color must be exactly the pair's background colour, so the table names
        // what really lies behind the text.
        EXPECT_EQ(element.Colour(ColourRole::Color), model.GroupColour(pair->background)) << element.name;
        // Flat buttons have two more background roles, and both must equal the same group colour.
        if (element.kind == ElementKind::FlatButton) {
            EXPECT_EQ(element.Colour(ColourRole::ColorFocused), model.GroupColour(pair->background)) << element.name;
            EXPECT_EQ(element.Colour(ColourRole::ColorDown), model.GroupColour(pair->background)) << element.name;
        }
    }
    // The ten pairs have distinct text groups. Counting the distinct text groups seen therefore
    // equals the table size only when every pair is shown by some element.
    EXPECT_EQ(shown.size(), ReadabilityPairs().size()) << "a pair that no element shows";
}

// Which pairs of the built-in schemes read badly, and how badly (cut to tenths).
TEST(ReadabilityPairs, BelowThreeToOneInTheBuiltinSchemes)
{
    std::map<std::string, std::vector<std::string>> unreadable;
    for (const BuiltinScheme& scheme : BuiltinSchemes()) {
        PreviewModel model;
        // Each scheme starts on a fresh model, so colours from an earlier scheme cannot leak into
        // the next.
        ApplyScheme(model, scheme.text, kBuiltinFirstDataLine);
        for (const ReadabilityPair& pair : ReadabilityPairs()) {
            const double contrast = PairContrast(model, pair);
            if (contrast < kReadableContrast)
                unreadable[std::string(scheme.name)].push_back(std::string(pair.name) + " " +
                                                               std::to_string(static_cast<int>(contrast * 10)));
        }
    }
    using Row = std::pair<const std::string, std::vector<std::string>>;
    // The map iterates in key order, and uppercase sorts before lowercase by byte value, so
    // "RUvozO" comes before "copper". Any further scheme with a failing pair makes the match fail.
    EXPECT_THAT(unreadable,
                ElementsAre(Row{"RUvozO", {"standby texts 22"}},
                            Row{"copper", {"soft keys 28", "menu cursor 21", "pop-up title 21",
                                           "options pop-up cursor 28"}}));
}

const std::string kSoftKeyHint = "Изменить цвет шрифта или фон кнопок выбора";
const std::string kInnerMenuHint = "Изменить цвет фона внутреннего меню";

struct Point {
    int x;
    int y;
};
constexpr Point kButton1{20, 135};
constexpr Point kButtons5{150, 250};  // the empty left soft key of the messages menu
constexpr Point kLabel58{300, 65};

class ReadabilityHintTest : public testing::Test {
protected:
    // The bronze built-in's soft-key and inner-menu pairs read well, as the first test below
    // checks.
    ReadabilityHintTest() { ApplyScheme(model, FindBuiltinScheme("bronze").text, kBuiltinFirstDataLine); }

    std::string HintAt(Point point) const { return model.HintAt(point.x, point.y); }

    PreviewModel model;
};

TEST_F(ReadabilityHintTest, AReadablePairLeavesTheHintAsItIs)
{
    EXPECT_EQ(HintAt(kButton1), kSoftKeyHint);
    EXPECT_EQ(HintAt(kLabel58), kInnerMenuHint);
}

TEST_F(ReadabilityHintTest, AnUnreadablePairAddsALineWithTheContrastCutToTenths)
{
    // Text in its own background colour gives equal luminances and a ratio of exactly 1, shown as
    // 1,0.
    model.SetGroupColour(SoftKeyText, model.GroupColour(SoftKeyBackground));
    EXPECT_EQ(HintAt(kButton1), kSoftKeyHint + "\nПлохо читается: контраст 1,0 : 1");

    // 2.998 : 1 is still below 3 and must not read "3,0".
    model.SetGroupColour(SoftKeyText, kBlack);
    model.SetGroupColour(SoftKeyBackground, ComposeColor(0x59, 0x59, 0x59));
    // These two asserts pin the ratio between 2.95 and 3. The expected 2,9 therefore tests
    // cutting, since rounding to tenths would give 3,0.
    ASSERT_LT(ContrastRatio(kBlack, ComposeColor(0x59, 0x59, 0x59)), 3.0);
    ASSERT_GT(ContrastRatio(kBlack, ComposeColor(0x59, 0x59, 0x59)), 2.95);
    EXPECT_EQ(HintAt(kButton1), kSoftKeyHint + "\nПлохо читается: контраст 2,9 : 1");
}

TEST_F(ReadabilityHintTest, ElementsThatShowNoTextOfThePairGetNoWarning)
{
    model.SetGroupColour(SoftKeyText, model.GroupColour(SoftKeyBackground));
    model.SetGroupColour(MenuItemText, model.GroupColour(InnerMenuBackground));
    // The empty soft key has no caption, so PairShownBy returns nullptr and its hint stays plain
    // even though its pair now fails.
    EXPECT_EQ(HintAt(kButtons5), kSoftKeyHint);
    // An item without a hint of its own shows its screen's, with the warning of its text.
    EXPECT_EQ(HintAt(kLabel58), kInnerMenuHint + "\nПлохо читается: контраст 1,0 : 1");
    // The bare screen shows no text of any pair, so the failing menu-item pair adds nothing to its
    // hint.
    EXPECT_EQ(model.HintAt(350, 50), kInnerMenuHint) << "the bare screen behind the items";
}

}  // namespace
