#pragma once

#include "preview_model.h"

#include <string>
#include <string_view>

// What a screen reader says of a preview element that takes a click, in the program's own words.

// Its caption; where it has none, a swatch's label, else its hint (the screen's where it has none of
// its own), told apart by its place where several alike share a screen.
std::string SpokenName(const PreviewModel& model, const PreviewElement& element);

// The colours it holds, "Фон #2852aa, шрифт #ffffff", and the warning when its text reads badly.
std::string SpokenDescription(const PreviewModel& model, const PreviewElement& element);

// The name of a screen or of `other` as a group: the screen's hint, the panel's caption. A screen
// says where it stands among the others: "…, экран 2 из 6".
std::string SpokenGroupName(const PreviewElement& container, int screenNumber, int screenCount);

// What the colour dialog changes: the element's name and the colour's word, "Кальк.: фон".
// `aspect` is a chooser option's caption; without one, the word of the role by which the element
// shows `group`.
std::string SpokenColourSubject(const PreviewElement& element, const PreviewModel& model, ColourGroup group,
                                std::string_view aspect);

// Where the colour dialog starts, and the colour the element has now.
std::string SpokenColourStart(TColor start, TColor present);

// The element and its colours in one line: "Секундомер: фон #f0f0f0, шрифт #604000".
std::string SpokenElement(const PreviewModel& model, const PreviewElement& element);
