/*
 * Checks the exact spoken strings against the default PreviewModel, and against models whose
 * colours are set by SetGroupColour or loaded by ApplyScheme. Each case looks an element up by
 * name with Find, so a change to captions, hints, kPlaces, role groups or the Hex format shows up
 * here. One test runs every built-in scheme through KeyboardGroups and requires that, within each
 * group, no two elements speak the same name-and-description pair and none has an empty name.
 */
#include "element_speech.h"

#include "apply_scheme.h"
#include "builtin_schemes.h"
#include "keyboard_order.h"

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <utility>

namespace {

using enum ColourGroup;

TEST(ElementSpeechTest, NamesComeFromCaptionsLabelsHintsAndPlaces)
{
    const PreviewModel model;
    // The lambda looks elements up by name in the unchanged default model.
    const auto name = [&](const char* element) { return SpokenName(model, *model.Find(element)); };
    // Trimmed strips the leading indent of Label1's caption.
    EXPECT_EQ(name("Label1"), "Секундомер") << "the caption, without its indent";
    // The swatch has no caption of its own, so the label with the same parent and top names it.
    EXPECT_EQ(name("FlatProgressBar2"), "Адрес") << "a swatch: the label beside it";
    // The label's line break becomes a space.
    EXPECT_EQ(name("FlatProgressBar5"), "Окантовка символов на главном экране") << "both lines of the label";
    EXPECT_EQ(name("buttons5"), "Изменить цвет шрифта или фон кнопок выбора") << "no caption: the hint";
    EXPECT_EQ(name("Panel3"), "Изменить цвет фона внутреннего меню");
    // Label38 is listed in kPlaces, so its hint gets " (Java)".
    EXPECT_EQ(name("Label38"), "Изменить цвет фона или окантовку иконок (Java)") << "three icons, told apart";
    // With no hint, the place words stand alone.
    EXPECT_EQ(name("Label13"), "Рамка поп-апа слева") << "a frame line has no hint of its own";
}

TEST(ElementSpeechTest, DescriptionsNameTheColoursAsDrawn)
{
    PreviewModel model;
    // Colours are set per group, and each element reads them back through its roles.
    model.SetGroupColour(MenuBarBackground, ComposeColor(0x28, 0x52, 0xaa));
    model.SetGroupColour(MenuBarText, ComposeColor(0xff, 0xff, 0xff));
    model.SetGroupColour(WorkspaceBackground, ComposeColor(0x10, 0x20, 0x30));
    model.SetGroupColour(StandbyText, ComposeColor(0xf0, 0xe0, 0xd0));
    model.SetGroupColour(CursorBackground, ComposeColor(1, 2, 3));
    model.SetGroupColour(CursorText, ComposeColor(0xfe, 0xfd, 0xfc));
    model.SetGroupColour(CursorFrame, ComposeColor(0xaa, 0xbb, 0xcc));
    model.SetGroupColour(OtherEmail, ComposeColor(0x12, 0x34, 0x56));
    const auto description = [&](const char* element) { return SpokenDescription(model, *model.Find(element)); };
    EXPECT_EQ(description("Label1"), "Фон #2852aa, шрифт #ffffff");
    // The operator element follows its screen, so its background comes from WorkspaceBackground
    // (10 20 30) and its font from StandbyText.
    EXPECT_EQ(description("operator"), "Фон #102030, шрифт #f0e0d0") << "drawn on its screen's background";
    // Label6 is in a group for all three roles, so all three parts appear.
    EXPECT_EQ(description("Label6"), "Фон #010203, шрифт #fefdfc, рамка #aabbcc");
    // There is no font role here, so the description uses "Цвет" and gives one colour.
    EXPECT_EQ(description("FlatProgressBar3"), "Цвет #123456");
    EXPECT_EQ(description("Panel1"), "Цвет #102030");
}

TEST(ElementSpeechTest, ATextThatReadsBadlySaysSo)
{
    PreviewModel model;
    model.SetGroupColour(MenuBarBackground, ComposeColor(0x80, 0x80, 0x80));
    model.SetGroupColour(MenuBarText, ComposeColor(0x80, 0x80, 0x80));
    // Equal colours give a ratio of 1.0, written with a decimal comma.
    EXPECT_EQ(SpokenDescription(model, *model.Find("Label1")), "Фон #808080, шрифт #808080. Плохо читается: контраст 1,0 : 1");
}

TEST(ElementSpeechTest, NoTwoElementsOfAScreenShareNameAndDescriptionInAnyBuiltinScheme)
{
    for (const BuiltinScheme& scheme : BuiltinSchemes()) {
        PreviewModel model;
        ApplyScheme(model, scheme.text, kBuiltinFirstDataLine);
        for (const KeyboardGroup& group : KeyboardGroups(model)) {
            std::set<std::pair<std::string, std::string>> spoken;
            for (const PreviewElement* element : group.elements) {
                // emplace's second member is false for a pair already present, and the message
                // names the element and the scheme.
                const bool added = spoken.emplace(SpokenName(model, *element), SpokenDescription(model, *element)).second;
                EXPECT_TRUE(added) << element->name << " in " << scheme.name;
                EXPECT_FALSE(SpokenName(model, *element).empty()) << element->name;
            }
        }
    }
}

TEST(ElementSpeechTest, GroupsAreNamedByTheScreensHintsAndPlacesAndOthersCaption)
{
    const PreviewModel model;
    // A screen's hint is followed by its position among the screens.
    EXPECT_EQ(SpokenGroupName(*model.Find("Panel6"), 3, 6), "Изменить цвет фона внутреннего меню, экран 3 из 6");
    // For a container that is not a screen, the numbers are ignored.
    EXPECT_EQ(SpokenGroupName(*model.Find("other"), 0, 6), "Остальное");
}

// What the colour dialog changes, by the word of the role or the chooser's option, in small letters.
TEST(ElementSpeechTest, TheColourDialogsSubjectNamesTheElementAndTheColour)
{
    const PreviewModel model;
    // StandbyText is the operator element's font group, so the word is "шрифт".
    EXPECT_EQ(SpokenColourSubject(*model.Find("operator"), model, ColourGroup::StandbyText, {}), "BEELINE: шрифт");
    // Panel1 matches neither role and shows no text, so the word is "цвет".
    EXPECT_EQ(SpokenColourSubject(*model.Find("Panel1"), model, ColourGroup::WorkspaceBackground, {}),
              "Изменить цвет фона рабочего пространства внутри приложений: цвет");
    // The aspect "Фон" is lowered to "фон".
    EXPECT_EQ(SpokenColourSubject(*model.Find("button1"), model, ColourGroup::SoftKeyBackground, "Фон"), "Кальк.: фон");
    EXPECT_EQ(SpokenColourSubject(*model.Find("Label6"), model, ColourGroup::CursorFrame, "Рамка"), "Новое MMS: рамка");
    EXPECT_EQ(SpokenColourStart(ComposeColor(1, 2, 3), ComposeColor(255, 0, 16)),
              "Начинается с последнего подтверждённого цвета #010203; сейчас #ff0010");
}

}  // namespace
