/*
 * Turns SOURCE_DATE_EPOCH into the moment a rendered picture shows, or into the current local time
 * when the variable is unset.
 */
#include "render_moment.h"

#include <charconv>
#include <cstring>

std::optional<QDateTime> RenderMoment(const char* sourceDateEpoch)
{
    if (sourceDateEpoch == nullptr)
        return QDateTime::currentDateTime();
    qint64 seconds = 0;
    const char* end = sourceDateEpoch + std::strlen(sourceDateEpoch);
    const auto [stop, error] = std::from_chars(sourceDateEpoch, end, seconds);
    // "12x" stops before the end; "-1" parses but is refused as negative.
    if (error != std::errc() || stop != end || seconds < 0)
        return std::nullopt;
    const QDateTime moment = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
    if (!moment.isValid())
        return std::nullopt;
    return moment;
}
