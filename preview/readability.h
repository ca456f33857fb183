#pragma once

#include "colour_group.h"
#include "preview_model.h"
#include "tcolor.h"

#include <span>
#include <string>
#include <string_view>

// A text colour of the mock-ups and the background it is drawn on. The texts are those of the
// elements whose `Font.Color` belongs to `text`.
struct ReadabilityPair {
    std::string_view name;  // what the user sees there, for reports
    ColourGroup text;
    ColourGroup background;
};

// Every text colour of the mock-ups, once each: the backgrounds never differ for one text group.
std::span<const ReadabilityPair> ReadabilityPairs();

// Below this contrast a text on a handset screen is hard to read (WCAG 2, large text).
inline constexpr double kReadableContrast = 3.0;

// The WCAG 2 contrast ratio of two colours, from 1 (the same) to 21 (black and white).
double ContrastRatio(TColor first, TColor second);

// The contrast of the pair in the model's present colours.
double PairContrast(const PreviewModel& model, const ReadabilityPair& pair);

// The pair whose text the element shows, or nullptr for an element without a caption or a
// caption in a colour of no group.
const ReadabilityPair* PairShownBy(const PreviewElement& element);

// "Плохо читается: контраст 1,9 : 1" when the element's text reads badly on its background,
// else empty. The ratio is cut, not rounded, so that it never shows as 3.
std::string ReadabilityWarning(const PreviewModel& model, const PreviewElement& element);
