#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace myriad {

/// Units of 100 nanoseconds: a duration, or a local time counted from 1 January of the year 1.
using Ticks = std::int64_t;

inline constexpr Ticks kTicksPerMillisecond = 10'000;
inline constexpr Ticks kTicksPerSecond = 1000 * kTicksPerMillisecond;
inline constexpr Ticks kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr Ticks kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr Ticks kTicksPerDay = 24 * kTicksPerHour;

/// Stops at the limits of the type.
Ticks SecondsToTicks(double seconds);
constexpr double TicksToSeconds(Ticks ticks) { return static_cast<double>(ticks) / kTicksPerSecond; }

/// A local date and time between the years 1 and 9999. Whatever lies outside, a damaged time stamp
/// for instance, stops at those limits, so that differences never overflow.
class DateTime {
public:
    /// The minimum, which stands for "no time".
    constexpr DateTime() = default;
    constexpr explicit DateTime(Ticks value) : ticks(value < 0 ? 0 : value > kMaxTicks ? kMaxTicks : value) {}
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static constexpr DateTime MinValue() { return {}; }
    /// A moment given in milliseconds since 1970 UTC, in the computer's zone as it stands at that moment.
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    /// The same, in the zone `offsetSeconds` east of UTC.
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds, std::int64_t offsetSeconds);
    /// Reads "2026-03-20T12:00:00"; nothing when the text is not such a date.
    static std::optional<DateTime> Parse(std::string_view text);

    constexpr Ticks ToTicks() const { return ticks; }
    /// The moment that this time names in the zone `offsetSeconds` east of UTC.
    std::int64_t ToUnixMilliseconds(std::int64_t offsetSeconds) const;
    int Year() const;
    int Month() const;  ///< 1 to 12.
    int Day() const;    ///< 1 to 31.
    constexpr int Hour() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
    constexpr int Minute() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
    constexpr int Second() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
    /// Midnight at the start of the day.
    constexpr DateTime Date() const { return DateTime(ticks - ticks % kTicksPerDay); }

    DateTime AddTicks(Ticks duration) const;
    DateTime AddSeconds(double seconds) const { return AddTicks(SecondsToTicks(seconds)); }
    DateTime AddDays(int days) const;

    /// "2026-03-20 12:00:00".
    std::string ToString() const;

    friend constexpr Ticks operator-(DateTime a, DateTime b) { return a.ticks - b.ticks; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) = default;

private:
    static constexpr Ticks kMaxTicks = 3'652'059 * kTicksPerDay - 1;

    Ticks ticks = 0;
};

/// Reads an instant such as "2026-03-20T12:00:00Z" or "2026-03-20T20:00:00+08:00", in milliseconds since 1970
/// UTC; nothing when the text is not one.
std::optional<std::int64_t> ParseInstant(std::string_view text);

}  // namespace myriad
