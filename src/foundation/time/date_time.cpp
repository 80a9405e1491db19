/*
 * Converts between ticks, calendar fields, Unix milliseconds and text. Results that are times pass
 * through the tick constructor, which clamps them to the supported years, and calendar fields are
 * worked out from the tick count on demand. Parse prints the time it has built to check its input,
 * so a change to the layout of ToString changes what Parse and ParseInstant accept.
 */
#include "foundation/time/date_time.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "foundation/numbers/arithmetic.h"
#include "foundation/text/format.h"
#include "foundation/time/time_zone.h"

namespace myriad {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

/// 1 January 1970, in ticks since the first day.
constexpr Ticks kUnixEpoch =
    (chrono::sys_days(chrono::year(1970) / 1 / 1) - kFirstDay).count() * kTicksPerDay;

// A DateTime holds no negative ticks, so the division drops the time of day and rounds down to the
// date.
chrono::year_month_day CalendarDate(Ticks ticks) { return kFirstDay + chrono::days(ticks / kTicksPerDay); }

}  // namespace

// Rounds first, since truncation alone would lose a tick when the product falls just short of a
// whole number.
Ticks SecondsToTicks(double seconds) { return TruncateToInt64(std::round(seconds * kTicksPerSecond)); }

// Fields are carried, not checked: hour 24 gives the next midnight, and 30 February 2026 gives 2
// March.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const chrono::sys_days date = chrono::year(year) / month / day;
    const std::int64_t seconds = ((date - kFirstDay).count() * 24 + hour) * 3600 + minute * 60LL + second;
    *this = DateTime(SaturatingMultiply(seconds, kTicksPerSecond));
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    return FromUnixMilliseconds(milliseconds, TimeZone::OffsetAt(milliseconds));
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds, std::int64_t offsetSeconds) {
    return DateTime(kUnixEpoch)
        .AddTicks(SaturatingMultiply(milliseconds, kTicksPerMillisecond))
        .AddTicks(SaturatingMultiply(offsetSeconds, kTicksPerSecond));
}

std::int64_t DateTime::ToUnixMilliseconds(std::int64_t offsetSeconds) const {
    // Zones east of UTC are ahead, so the offset is taken off: 20:00 at 28800 seconds names 12:00
    // UTC.
    return (ticks - kUnixEpoch) / kTicksPerMillisecond - offsetSeconds * 1000;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    std::string spaced(text);
    int year, month, day, hour, minute, second;
    if (std::sscanf(spaced.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &year, &month, &day, &hour, &minute,
                    &second) != 6) {
        return std::nullopt;
    }
    // A field that is out of range, or anything left over, does not survive the way back to text.
    const DateTime time(year, month, day, hour, minute, second);
    // The scan has matched a T, so the search finds one. The text 2026-02-30T00:00:00 builds 2
    // March, prints as 2026-03-02 00:00:00 and is refused.
    spaced[spaced.find('T')] = ' ';
    return time.ToString() == spaced ? std::optional(time) : std::nullopt;
}

std::optional<std::int64_t> ParseInstant(std::string_view text) {
    constexpr std::size_t kLocalPart = std::string_view("2026-03-20T12:00:00").size();
    // Equal length means that no zone follows, and without one the text names no instant.
    if (text.size() <= kLocalPart) return std::nullopt;
    const std::optional<DateTime> local = DateTime::Parse(text.substr(0, kLocalPart));
    const std::string_view zone = text.substr(kLocalPart);
    if (!local) return std::nullopt;
    if (zone == "Z") return local->ToUnixMilliseconds(0);
    int hours = 0, minutes = 0;
    char sign = 0, extra = 0;
    const std::string spelled(zone);
    if (std::sscanf(spelled.c_str(), "%c%2d:%2d%c", &sign, &hours, &minutes, &extra) != 3 ||
        zone.size() != 6 || (sign != '+' && sign != '-') || hours > 18 || minutes > 59) {
        return std::nullopt;
    }
    // The sign covers the minutes too: -03:30 gives -(10800 + 1800) = -12600 seconds.
    const std::int64_t offset = (sign == '-' ? -1 : 1) * (hours * 3600 + minutes * 60);
    return local->ToUnixMilliseconds(offset);
}

int DateTime::Year() const { return static_cast<int>(CalendarDate(ticks).year()); }

int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks).month())); }

int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks).day())); }

DateTime DateTime::AddTicks(Ticks duration) const { return DateTime(SaturatingAdd(ticks, duration)); }

DateTime DateTime::AddDays(int days) const { return AddTicks(SaturatingMultiply(kTicksPerDay, days)); }

std::string DateTime::ToString() const {
    return Format("{0:D4}-{1:D2}-{2:D2} {3:D2}:{4:D2}:{5:D2}", Year(), Month(), Day(), Hour(), Minute(),
                  Second());
}

}  // namespace myriad
