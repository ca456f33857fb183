/*
 * Checks that only an exact black line marks a scheme text; extra spaces, another fourth field or
 * mixed padding do not count.
 */
#include "black_entry_line.h"

#include <gtest/gtest.h>

TEST(IsSchemeTextTest, NeedsAnExactBlackLine)
{
    EXPECT_TRUE(IsSchemeText({"x", "0 0 0 100"}));
    EXPECT_TRUE(IsSchemeText({"000 000 000 100", "y"}));
    EXPECT_FALSE(IsSchemeText({" 0 0 0 100", "000 000 000 000", "0 0 0 100 ", "000 0 0 100"}));
    EXPECT_FALSE(IsSchemeText({}));
}
