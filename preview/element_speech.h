#pragma once

#include "preview_model.h"

#include <string>

// What a screen reader says of a preview element that takes a click, in the program's own words.

// Its caption; where it has none, a swatch's label, else its hint (the screen's where it has none of
// its own), told apart by its place where several alike share a screen.
std::string SpokenName(const PreviewModel& model, const PreviewElement& element);

// The colours it holds, "Фон #2852aa, шрифт #ffffff", and the warning when its text reads badly.
std::string SpokenDescription(const PreviewModel& model, const PreviewElement& element);

// The name of a screen or of `other` as a group: the screen's hint, the panel's caption.
std::string SpokenGroupName(const PreviewElement& container);
