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

bool IsZoneSeparator(QChar c)
{
    return c == u' ' || c == u',' || (c >= u'\t' && c <= u'\r');
}

// Cuts each kZoneMark out with the spaces and commas before it and the brackets around it.
// A search pattern would do the same, but would bring the pattern library into every start-up.
QString WithoutZone(QString format)
{
    for (qsizetype mark = format.indexOf(kZoneMark); mark >= 0; mark = format.indexOf(kZoneMark, mark)) {
        qsizetype end = mark + 1;
        if (end < format.size() && format[end] == u')')
            ++end;
        if (mark > 0 && format[mark - 1] == u'(')
            --mark;
        while (mark > 0 && IsZoneSeparator(format[mark - 1]))
            --mark;
        format.remove(mark, end - mark);
    }
    return format;
}

} // namespace

QString ClockFormat(const QLocale& locale)
{
    // The long pattern is the one that carries seconds; it also carries the time zone,
    // which a handset clock never shows, with whatever separates it (" t", ", t", " (t)").
    return WithoutZone(WithTwoDigitFields(locale.timeFormat(QLocale::LongFormat))).trimmed();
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
