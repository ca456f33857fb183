#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTime>

#include <chrono>
#include <functional>

// The locale's time pattern with hours, minutes and seconds, two-digit minutes and seconds,
// the 12/24-hour form and AM/PM marker of the locale, and no time zone.
QString ClockFormat(const QLocale& locale);

// The caption of `vremya`.
QString TimeText(const QTime& time, const QLocale& locale);

// The caption of `data`: the locale's short date.
QString DateText(const QDate& date, const QLocale& locale);

// Where the window takes the date and time from: the system's local time, or a stand-in in tests.
using Clock = std::function<QDateTime()>;

// From `now` to just after the next whole second: a tick then shows the second that has just
// begun, a few milliseconds late at most, without skipping or repeating one.
std::chrono::milliseconds TimeToNextTick(const QTime& now);
