#pragma once

#include <QDateTime>

#include <optional>

// The moment the standby screen of a picture shows: now, in local time; or, when
// SOURCE_DATE_EPOCH is set (`sourceDateEpoch` not null), that moment in UTC, so that the
// picture of one file is the same at every run, as reproducible-builds.org asks. Nothing
// when its value is no whole number of seconds.
std::optional<QDateTime> RenderMoment(const char* sourceDateEpoch);
