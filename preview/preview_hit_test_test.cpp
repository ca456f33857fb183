/*
 * Checks a default-built PreviewModel against the layout table. One parameterised suite sends
 * window points through HitTest and compares the name of the element found. A second sends points
 * through HintAt and compares the whole hint text. A plain test checks WindowBounds for a screen,
 * a screen child and a child of `other`. Each case builds its own model, so no state passes
 * between cases. The points probe frame edges, clipping at a screen's inside, children with
 * negative lefts, and which of two overlapping children wins.
 */
#include "preview_model.h"

#include <gtest/gtest.h>

#include <ostream>
#include <ostream>
#include <string>

namespace {

// Insides of the screens in the window: Panel1 (9, 41), Panel4 (137, 41), Panel6 (265, 41),
// Panel2 (9, 153), Panel3 (137, 153), Panel5 (265, 153); `other` places its children from (400, 32).
struct Point {
    // Window coordinates, the same space HitTest and WindowBounds use, not coordinates inside a
    // screen.
    int x;
    int y;
};

struct Hit {
    Point point;
    std::string element;  // empty: the bare window
    // Printed by PrintTo and streamed after a failed expectation, so a failure names the case
    // instead of a parameter index.
    std::string why;

    // gtest calls PrintTo to show a parameter; printing only the point and the reason keeps
    // failure output readable instead of a byte dump.
    friend void PrintTo(const Hit& hit, std::ostream* out) { *out << hit.point.x << ", " << hit.point.y << ": " << hit.why; }
};

class HitTestTest : public testing::TestWithParam<Hit> {};

TEST_P(HitTestTest, FindsTheTopmostElement)
{
    // Const on purpose: HitTest, HintAt and WindowBounds must all work on a const model.
    const PreviewModel model;
    const PreviewElement* hit = model.HitTest(GetParam().point.x, GetParam().point.y);
    // A null result, meaning no screen or `other` lies under the point, compares as the empty name
    // that the bare-window cases expect.
    EXPECT_EQ(hit ? hit->name : std::string(), GetParam().element) << GetParam().why;
}

// Clipping example: Panel2 sits at left 8 with width 121, so its inside runs over x 9..127.
// Label1, at left 0 with width 121, would reach x 129, yet (127, 160) hits Label1 and (128, 160)
// falls on Panel2's frame. Label3 at left -2 in Panel3 starts at window x 135. Still, (135, 160)
// lies in no container's bounds and so yields no element.
INSTANTIATE_TEST_SUITE_P(
    Points, HitTestTest,
    testing::Values(
        Hit{{20, 135}, "button1", "a soft key"},
        Hit{{60, 60}, "Panel1", "bare screen"},
        Hit{{8, 40}, "Panel1", "the screen's frame"},
        Hit{{50, 78}, "operator", "a label following its screen"},
        Hit{{100, 50}, "Image1", "a picture without a command still takes the click"},
        Hit{{50, 167}, "line1", "a 1-pixel line"},
        Hit{{50, 200}, "sec", "the stopwatch"},
        Hit{{127, 160}, "Label1", "the last column of the inside"},
        Hit{{128, 160}, "Panel2", "Label1 is clipped at the frame"},
        Hit{{137, 160}, "Label3", "the visible part of a label at left -2"},
        Hit{{136, 160}, "Panel3", "the clipped part of Label3 is the frame"},
        Hit{{135, 160}, "", "Label3 does not reach outside its screen"},
        Hit{{225, 160}, "Label4", "Label4 lies above the last column of Label3"},
        Hit{{150, 189}, "Label6", "the cursor lies above Label7"},
        Hit{{150, 205}, "Label6", "the cursor lies above Label9"},
        Hit{{150, 206}, "Label9", "below the cursor"},
        Hit{{240, 180}, "Label7", "a menu item"},
        Hit{{253, 178}, "polzynok", "the thumb lies above the scroll bar"},
        Hit{{253, 200}, "scrollbar", "the scroll bar line"},
        Hit{{200, 100}, "popap", "the pop-up"},
        Hit{{300, 168}, "Label2", "the top frame line"},
        Hit{{300, 182}, "Label21", "the title underline"},
        Hit{{300, 175}, "Label15", "the pop-up title"},
        Hit{{300, 199}, "Label17", "Label17 lies above Label16"},
        Hit{{300, 190}, "Label16", "the pop-up cursor"},
        Hit{{376, 200}, "Label12", "the right frame line"},
        Hit{{271, 200}, "Label13", "the left frame line"},
        Hit{{276, 62}, "Label23", "icon 1: the tab lies above the body"},
        Hit{{276, 86}, "Label38", "icon 2: the body lies above the tab"},
        Hit{{276, 110}, "Label56", "icon 3: the body lies above the tab"},
        Hit{{276, 60}, "Label23", "the uncovered part of a tab"},
        Hit{{276, 84}, "Label39", "the uncovered part of a tab"},
        Hit{{276, 68}, "Label22", "an icon body"},
        Hit{{287, 65}, "Label24", "an icon outline"},
        Hit{{300, 65}, "Label58", "a menu item text"},
        Hit{{350, 50}, "Panel6", "bare screen"},
        Hit{{410, 60}, "FlatProgressBar1", "a swatch"},
        Hit{{420, 340}, "FlatProgressBar12", "the last swatch"},
        Hit{{450, 60}, "Label44", "a label of other"},
        Hit{{450, 170}, "Label48", "the second line of a two-line label"},
        Hit{{430, 60}, "other", "between a swatch and its label"},
        Hit{{405, 40}, "other", "the panel itself"},
        Hit{{3, 3}, "", "the title strip"},
        Hit{{130, 100}, "", "between two screens"},
        Hit{{612, 370}, "", "below other"}));

// The hint is the full text HintAt returns, including any readability warning line. No expected
// string here has one, so these cases also require the start colours to raise no warning at these
// points.
struct HintCase {
    Point point;
    std::string hint;
    std::string why;

    friend void PrintTo(const HintCase& hint, std::ostream* out) { *out << hint.why; }
};

class HintTest : public testing::TestWithParam<HintCase> {};

TEST_P(HintTest, ShowsTheElementsHintElseItsScreens)
{
    const PreviewModel model;
    EXPECT_EQ(model.HintAt(GetParam().point.x, GetParam().point.y), GetParam().hint) << GetParam().why;
}

// Must match the layout's hint text byte for byte. It is shared by cases whose point lands on a
// screen or on a child without a hint of its own.
const std::string kWorkspace = "Изменить цвет фона рабочего пространства внутри приложений";
const std::string kInnerMenu = "Изменить цвет фона внутреннего меню";

// Example: Label58 at (300, 65) has an empty hint, so HintOf takes its parent Panel6's inner-menu
// text. A swatch and `other` itself give an empty hint, because `other` has none either. The bare
// window gives an empty hint because HitTest returns null.
INSTANTIATE_TEST_SUITE_P(
    Points, HintTest,
    testing::Values(
        HintCase{{60, 60}, kWorkspace, "Panel1"},
        HintCase{{20, 135}, "Изменить цвет шрифта или фон кнопок выбора", "button1"},
        HintCase{{50, 78}, "Изменить цвет надписей главного экрана", "operator"},
        HintCase{{100, 50}, kWorkspace, "Image1 shows its screen's"},
        HintCase{{50, 167}, kWorkspace, "line1 shows its screen's"},
        HintCase{{50, 200},
                 "Изменить цвет шрифта некоторых внутренних приложений (будильник, секундомер, таймер и т.д.)", "sec"},
        HintCase{{137, 160}, "Изменить цвет шрифта, фона или подчерка верхнего меню-бара", "Label3"},
        HintCase{{225, 160}, "Изменить цвет шрифта номеров пунктов меню в верхнем менюбаре", "Label4"},
        HintCase{{200, 167}, kInnerMenu, "line2 shows its screen's"},
        HintCase{{240, 180}, "Изменить цвет шрифта пунктов меню, неподсвеченных курсором", "Label7"},
        HintCase{{253, 200}, "Изменить цвет вертикальной пунктирной линии скролл-бара", "scrollbar"},
        HintCase{{253, 178}, "Изменить цвет ползунка на вертикальном скролл-баре", "polzynok"},
        HintCase{{150, 195}, "Изменить цвет шрифта внутри курсора, фон курсора или рамку курсора", "Label6"},
        HintCase{{200, 100}, "Изменить цвет шрифта, фона или рамки поп-апа", "popap"},
        HintCase{{300, 205}, "Изменить цвет шрифта, фона или рамки поп-апа", "Label17"},
        HintCase{{300, 175}, "Изменить цвет шрифта, фона или подчерка заголовков поп-апов", "Label15"},
        HintCase{{300, 168}, kWorkspace, "Label2 shows the hint of Panel5"},
        HintCase{{300, 190}, kWorkspace, "Label16 shows the hint of Panel5"},
        HintCase{{300, 65}, kInnerMenu, "Label58 shows the hint of Panel6"},
        HintCase{{276, 60}, kInnerMenu, "an icon tab shows its screen's"},
        HintCase{{276, 86}, "Изменить цвет фона или окантовку иконок", "an icon body"},
        HintCase{{410, 60}, "", "a swatch"},
        HintCase{{450, 60}, "", "a label of other"},
        HintCase{{405, 40}, "", "other itself"},
        HintCase{{130, 100}, "", "the bare window"}));

// Screens are their own parent, so Panel3 keeps its layout bounds. Label3 gets 136 + 1 (frame) - 2
// = 135 and 152 + 1 + 0 = 153. `other` adds no frame, so FlatProgressBar2 gets 400 + 8 = 408 and
// 32 + 48 = 80. Width and height pass through unchanged.
TEST(WindowBounds, ChildrenSitInsideTheirParent)
{
    const PreviewModel model;
    EXPECT_EQ(model.WindowBounds(*model.Find("Panel3")), (Bounds{136, 152, 121, 105}));
    EXPECT_EQ(model.WindowBounds(*model.Find("Label3")), (Bounds{135, 153, 91, 14}));
    EXPECT_EQ(model.WindowBounds(*model.Find("FlatProgressBar2")), (Bounds{408, 80, 21, 16}));
}

}  // namespace
