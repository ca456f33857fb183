/*
 * Checks ClockFormat and TimeText across locales whose long time patterns differ in where the time
 * zone and the AM/PM marker sit, and checks DateText against two short date forms. Each ClockCase
 * gives the expected pattern and the text for 13:05:09, so a failure shows whether the pattern or
 * its rendering is at fault.
 */
#include "clock_text.h"

#include <gtest/gtest.h>

namespace {

struct ClockCase {
    const char* locale;
    const char* format;
    const char* afternoon;  // 13:05:09
};

class ClockTextTest : public testing::TestWithParam<ClockCase> {};

TEST_P(ClockTextTest, ShowsHoursMinutesSecondsWithoutTimeZone)
{
    const QLocale locale(QString::fromLatin1(GetParam().locale));
    EXPECT_EQ(ClockFormat(locale), QString::fromUtf8(GetParam().format));
    EXPECT_EQ(TimeText(QTime(13, 5, 9), locale), QString::fromUtf8(GetParam().afternoon));
}

INSTANTIATE_TEST_SUITE_P(Locales, ClockTextTest,
    testing::Values(
        ClockCase{"en_US", "h:mm:ss AP", "1:05:09 PM"},       // 12-hour clock, marker after
        ClockCase{"de_DE", "HH:mm:ss", "13:05:09"},
        ClockCase{"ru_RU", "HH:mm:ss", "13:05:09"},
        ClockCase{"ko_KR", "AP h시 mm분 ss초", "오후 1시 05분 09초"},  // marker first, one-letter fields
        ClockCase{"zh_CN", "HH:mm:ss", "13:05:09"},           // time zone in front
        ClockCase{"fa_IR", "H:mm:ss", "۱۳:۰۵:۰۹"},             // time zone in brackets
        ClockCase{"sq_AL", "h:mm:ss AP", "1:05:09 E PASDITES"},  // time zone after a comma
        ClockCase{"fr_CA", "HH 'h' mm 'min' ss 's'", "13 h 05 min 09 s"}),  // quoted letters stay
    [](const auto& info) { return std::string(info.param.locale); });

TEST(DateTextTest, UsesTheShortDate)
{
    // A day of 7 and a month of 3 differ, so the expected text shows each locale's order of day
    // and month.
    const QDate date(2024, 3, 7);
    EXPECT_EQ(DateText(date, QLocale(QStringLiteral("en_US"))), QStringLiteral("3/7/24"));
    EXPECT_EQ(DateText(date, QLocale(QStringLiteral("ru_RU"))), QStringLiteral("07.03.2024"));
}

} // namespace
