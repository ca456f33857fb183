#include "clock_text.h"

namespace {

// A timer may run a little fast against the system's clock; this much after the second it still
// falls within it.
constexpr std::chrono::milliseconds kTickMargin{2};
constexpr std::chrono::milliseconds kSecond{1000};

// Stands in for the time-zone field until it is cut out together with its separators.
constexpr QChar kZoneMark = u'\x01';

// Copies the pattern field by field, leaving quoted text alone: one-letter minutes and seconds
// become two-letter ones and the time-zone field becomes kZoneMark.
QString WithTwoDigitFields(const QString& pattern)
{
    QString result;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar letter = pattern[i];
        if (letter == u'\'') {
            qsizetype end = pattern.indexOf(u'\'', i + 1);
            end = end < 0 ? pattern.size() : end + 1;
            result += pattern.mid(i, end - i);
            i = end;
            continue;
        }
        qsizetype end = i;
        while (end < pattern.size() && pattern[end] == letter)
            ++end;
        const qsizetype length = end - i;
        if (letter == u't')
            result += kZoneMark;
        else if ((letter == u'm' || letter == u's') && length == 1)
            result += QString(2, letter);
        else
            result += pattern.mid(i, length);
        i = end;
    }
    return result;
}

} // namespace

QString ClockFormat(const QLocale& locale)
{
    // The long pattern is the one that carries seconds; it also carries the time zone, which a
    // handset clock never shows, with what separates it: " t", ", t", " (t)" or "t " in front.
    // The zone, as kZoneMark, is removed in this order, so that each form takes its separators with it.
    QString format = WithTwoDigitFields(locale.timeFormat(QLocale::LongFormat));
    for (const char* zone : {" (\x01)", ", \x01", " \x01", "\x01"})
        format.remove(QLatin1StringView(zone));
    return format.trimmed();
}

QString TimeText(const QTime& time, const QLocale& locale)
{
    return locale.toString(time, ClockFormat(locale));
}

QString DateText(const QDate& date, const QLocale& locale)
{
    return locale.toString(date, QLocale::ShortFormat);
}

std::chrono::milliseconds TimeToNextTick(const QTime& now)
{
    return kSecond - std::chrono::milliseconds(now.msec()) + kTickMargin;
}
