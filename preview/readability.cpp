/*
 * Judges whether the texts of the mock-ups read well. A fixed table pairs each text group with the
 * background group it is drawn on. The WCAG 2 contrast of the model's two group colours is
 * computed from linearised sRGB luminance. An element's caption gets a warning line when its pair
 * falls below kReadableContrast.
 */
#include "readability.h"

#include "catalogue.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using enum ColourGroup;

constexpr std::array kPairs{
    ReadabilityPair{"soft keys", SoftKeyText, SoftKeyBackground},
    ReadabilityPair{"standby texts", StandbyText, WorkspaceBackground},
    ReadabilityPair{"stopwatch", AppText, WorkspaceBackground},
    ReadabilityPair{"menu bar", MenuBarText, MenuBarBackground},
    ReadabilityPair{"menu bar number", MenuBarNumberText, MenuBarBackground},
    ReadabilityPair{"menu items", MenuItemText, InnerMenuBackground},
    ReadabilityPair{"menu cursor", CursorText, CursorBackground},
    ReadabilityPair{"pop-up and its items", PopupText, PopupBackground},
    ReadabilityPair{"pop-up title", PopupTitleText, PopupTitleBackground},
    ReadabilityPair{"options pop-up cursor", PopupCursorText, PopupCursorBackground},
};

// sRGB component to linear light, as WCAG 2 defines relative luminance.
double Linear(int component)
{
    const double value = component / 255.0;
    // Small values take the linear branch. A component of 0 gives 0, and 255 gives exactly 1
    // through the power branch.
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(TColor colour)
{
    // The three weights add up to 1, so luminance runs from 0 for black to 1 for white.
    return 0.2126 * Linear(RedOf(colour)) + 0.7152 * Linear(GreenOf(colour)) + 0.0722 * Linear(BlueOf(colour));
}

}  // namespace

std::span<const ReadabilityPair> ReadabilityPairs()
{
    return kPairs;
}

double ContrastRatio(TColor first, TColor second)
{
    const double one = RelativeLuminance(first);
    const double other = RelativeLuminance(second);
    // Adding 0.05 to both sides keeps the ratio finite when one colour is black, and taking max
    // over min makes the argument order irrelevant. For black and white this gives 1.05 / 0.05 =
    // 21.
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

double PairContrast(const PreviewModel& model, const ReadabilityPair& pair)
{
    return ContrastRatio(model.GroupColour(pair.text), model.GroupColour(pair.background));
}

const ReadabilityPair* PairShownBy(const PreviewElement& element)
{
    if (element.caption.empty())
        return nullptr;
    const std::optional<ColourGroup> text = GroupOfRole({element.name, ColourRole::FontColor});
    // The projection compares each pair's text group with the optional. An empty optional, for a
    // role that belongs to no group, matches no pair.
    const auto found = std::ranges::find(kPairs, text, &ReadabilityPair::text);
    return found == kPairs.end() ? nullptr : &*found;
}

std::string ReadabilityWarning(const PreviewModel& model, const PreviewElement& element)
{
    const ReadabilityPair* pair = PairShownBy(element);
    if (!pair)
        return {};
    const double contrast = PairContrast(model, *pair);
    if (contrast >= kReadableContrast)
        return {};
    // The ratio is truncated to whole tenths: 2.998 gives 29, written as 2, a comma, then the
    // remainder 9.
    const int tenths = static_cast<int>(contrast * 10);
    return "Плохо читается: контраст " + std::to_string(tenths / 10) + "," + std::to_string(tenths % 10) + " : 1";
}
