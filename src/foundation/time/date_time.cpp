#include "foundation/time/date_time.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "foundation/numbers/arithmetic.h"
#include "foundation/text/format.h"

namespace myriad {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

chrono::year_month_day CalendarDate(Ticks ticks) { return kFirstDay + chrono::days(ticks / kTicksPerDay); }

}  // namespace

Ticks SecondsToTicks(double seconds) { return TruncateToInt64(std::round(seconds * kTicksPerSecond)); }

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const chrono::sys_days date = chrono::year(year) / month / day;
    const std::int64_t seconds = ((date - kFirstDay).count() * 24 + hour) * 3600 + minute * 60LL + second;
    *this = DateTime(SaturatingMultiply(seconds, kTicksPerSecond));
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    const std::time_t seconds = milliseconds / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    return DateTime(1970, 1, 1)
        .AddTicks(SaturatingMultiply(milliseconds, kTicksPerMillisecond))
        .AddTicks(local.tm_gmtoff * kTicksPerSecond);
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
    spaced[spaced.find('T')] = ' ';
    return time.ToString() == spaced ? std::optional(time) : std::nullopt;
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
