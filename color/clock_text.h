#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

// The locale's time pattern with hours, minutes and seconds, two-digit minutes and seconds,
// the 12/24-hour form and AM/PM marker of the locale, and no time zone.
QString ClockFormat(const QLocale& locale);

// The caption of `vremya`.
QString TimeText(const QTime& time, const QLocale& locale);

// The caption of `data`: the locale's short date.
QString DateText(const QDate& date, const QLocale& locale);
