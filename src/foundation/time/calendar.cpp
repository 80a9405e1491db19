/*
 * Compares dates by calendar day, writes durations as clock text, and names the star sign or solar
 * term of a date. Both names come from one linear search over a table of month-and-day ranges, in
 * which the year plays no part.
 */
#include <span>

#include "foundation/text/format.h"
#include "foundation/vt_utils.h"

namespace myriad {
namespace {

/// Days of the year as month x 100 + day, both ends included.
struct Period {
    int first;
    int last;
    const char* name;
};

// The ranges cover the whole year without gaps. 摩羯座 has two entries because a range cannot run
// past the end of December.
constexpr Period kStarSigns[] = {
    {101, 119, "摩羯座"},   {120, 218, "水瓶座"},  {219, 320, "双鱼座"},   {321, 419, "白羊座"},
    {420, 520, "金牛座"},   {521, 621, "双子座"},  {622, 722, "巨蟹座"},   {723, 822, "狮子座"},
    {823, 922, "处女座"},   {923, 1023, "天秤座"}, {1024, 1122, "天蝎座"}, {1123, 1221, "射手座"},
    {1222, 1231, "摩羯座"},
};

// These ranges leave gaps, so most dates match none and get an empty name.
constexpr Period kSolarTerms[] = {
    {105, 107, "小寒"},   {120, 121, "大寒"},   {203, 205, "立春"},   {218, 220, "雨水"},
    {305, 306, "惊蛰"},   {319, 322, "春分"},   {404, 405, "清明"},   {419, 421, "谷雨"},
    {505, 507, "立夏"},   {520, 522, "小满"},   {605, 607, "芒种"},   {621, 622, "夏至"},
    {706, 708, "小暑"},   {722, 724, "大暑"},   {807, 808, "立秋"},   {822, 824, "处暑"},
    {907, 909, "白露"},   {922, 924, "秋分"},   {1007, 1009, "寒露"}, {1023, 1024, "霜降"},
    {1107, 1108, "立冬"}, {1122, 1123, "小雪"}, {1206, 1208, "大雪"}, {1221, 1223, "冬至"},
};

std::string NameOf(DateTime date, std::span<const Period> periods) {
    // 22 December becomes 1222, which keeps dates in calendar order as plain integers.
    const int day = date.Month() * 100 + date.Day();
    for (const Period& period : periods) {
        if (period.first <= day && day <= period.last) return period.name;
    }
    return {};
}

}  // namespace

int VTUtils::CompareDataTimeDay(DateTime nowTime, DateTime endTime) {
    if (nowTime.Date() == endTime.Date()) return 0;
    return endTime < nowTime ? 1 : -1;
}

std::string VTUtils::FormatTime(std::int64_t seconds) {
    // Hours are not wrapped at a day: 90061 seconds give 25:01:01.
    return Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::string VTUtils::Zodiac(DateTime date) { return NameOf(date, kStarSigns); }

std::string VTUtils::JieQi(DateTime date) { return NameOf(date, kSolarTerms); }

}  // namespace myriad
