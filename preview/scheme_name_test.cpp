/*
 * Checks JudgeSchemeName against a table of names, comparing both the refusal and the bytes of
 * each verdict, so an accepted name must also come back exactly encoded.
 */
#include "scheme_name.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct VerdictCase {
    const char* name;
    const char* bytes;
    const char* refusal;
};

// Gtest calls this to name each parameter, so a failure shows only the typed name.
void PrintTo(const VerdictCase& verdict, std::ostream* out)
{
    *out << testing::PrintToString(std::string(verdict.name));
}

class JudgeSchemeNameTest : public testing::TestWithParam<VerdictCase> {};

TEST_P(JudgeSchemeNameTest, AcceptsAWritableNameOrRefusesItWithTheMessage)
{
    const SchemeNameVerdict verdict = JudgeSchemeName(GetParam().name);
    EXPECT_EQ(verdict.refusal, GetParam().refusal);
    EXPECT_EQ(verdict.bytes, GetParam().bytes);
}

constexpr const char* kBlank = "Неправельное имя!";

// Three spaces are expected refused while four pass; the Cyrillic name comes back one byte a
// character, and a character outside windows-1251 is quoted in the refusal.
INSTANTIATE_TEST_SUITE_P(Names, JudgeSchemeNameTest,
    testing::Values(
        VerdictCase{"", "", kBlank},
        VerdictCase{"   ", "", kBlank},
        VerdictCase{"    ", "    ", ""},
        VerdictCase{" Ночь ", " \xCD\xEE\xF7\xFC ", ""},
        // A line break goes first: the name is refused as blank before any character is looked at.
        VerdictCase{"日\n", "", kBlank},
        VerdictCase{"Ночь \xE2\x98\x85", "",
                    "Имя палитры нельзя записать: знака «\xE2\x98\x85» нет в кодировке windows-1251, "
                    "в которой телефон читает имя. Замените этот знак."}));

}  // namespace
