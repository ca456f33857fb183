/*
 * Checks for three size and weight cases that WindowFont resolves to the asked pixel height and
 * boldness and to one of the two families it asks for.
 */
#include "window_font.h"

#include <QFontInfo>

#include <gmock/gmock.h>

namespace {

struct FontCase {
    int pixelHeight;
    bool bold;
};

class WindowFontTest : public testing::TestWithParam<FontCase> {};

TEST_P(WindowFontTest, ResolvesToTheWindowFaceAtTheAskedHeightAndWeight)
{
    const QFontInfo resolved(WindowFont(GetParam().pixelHeight, GetParam().bold));

    EXPECT_EQ(resolved.pixelSize(), GetParam().pixelHeight);
    EXPECT_EQ(resolved.bold(), GetParam().bold);
    // Either family passes, as which one resolves depends on what the system has installed.
    EXPECT_THAT(resolved.family().toStdString(), testing::AnyOf("MS Sans Serif", "Liberation Sans"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowFontTest,
                         testing::Values(FontCase{kEightPointPixels, false}, FontCase{kEightPointPixels, true},
                                         FontCase{kTenPointPixels, true}));

}  // namespace
