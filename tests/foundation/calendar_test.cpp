/*
 * Checks the calendar helpers at their edges: the first and last moments a DateTime can hold,
 * texts that are almost dates, and days on which a star sign or solar term changes.
 */
#include <gtest/gtest.h>

#include "foundation/vt_utils.h"

namespace myriad {
namespace {

TEST(DateTime, CountsTicksFromTheYearOne) {
    EXPECT_EQ(DateTime(1970, 1, 1).ToTicks(), 719'162 * kTicksPerDay);
    EXPECT_EQ(DateTime(2024, 2, 28, 23, 59, 59).AddSeconds(1).ToString(), "2024-02-29 00:00:00");
    // Sums beyond the calendar stop at its last or first moment, even where the step itself would
    // overflow the tick count.
    EXPECT_EQ(DateTime(INT64_MAX).AddDays(INT32_MAX).ToString(), "9999-12-31 23:59:59");
    EXPECT_EQ(DateTime(INT64_MIN).AddSeconds(-1e300), DateTime::MinValue());
}

TEST(DateTime, ParsesOnlyRealDates) {
    EXPECT_EQ(DateTime::Parse("2026-03-20T12:34:56"), DateTime(2026, 3, 20, 12, 34, 56));
    for (const char* text :
         {"", "2026-03-20", "2026-02-30T00:00:00", "2026-03-20T24:00:00", "2026-03-20T12:00:00Z"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(Calendar, ComparesDatesNotDurations) {
    // Two minutes after 23:59 is already another day, while midnight of the same date, almost 24
    // hours earlier, compares equal.
    const DateTime late(2026, 3, 20, 23, 59);
    EXPECT_EQ(VTUtils::CompareDataTimeDay(late, late.Date()), 0);
    EXPECT_EQ(VTUtils::CompareDataTimeDay(late, late.AddSeconds(120)), -1);
    EXPECT_EQ(VTUtils::CompareDataTimeDay(late, DateTime(2025, 3, 20)), 1);
}

TEST(Calendar, NamesStarSignsAndSolarTerms) {
    // An empty term marks a day without one. 摩羯座 runs across the new year, so it appears in both
    // December and January.
    const struct {
        int month, day;
        const char *sign, *term;
    } cases[] = {{1, 19, "摩羯座", ""},     {1, 20, "水瓶座", "大寒"},  {2, 5, "水瓶座", "立春"},
                 {2, 6, "水瓶座", ""},      {11, 23, "射手座", "小雪"}, {12, 21, "射手座", "冬至"},
                 {12, 22, "摩羯座", "冬至"}};
    for (const auto& [month, day, sign, term] : cases) {
        EXPECT_EQ(VTUtils::Zodiac(DateTime(2024, month, day)), sign);
        EXPECT_EQ(VTUtils::JieQi(DateTime(2024, month, day)), term);
    }
    // 2024 is a leap year, so 366 steps reach 31 December and no day may be left without a sign.
    for (int day = 0; day < 366; ++day)
        EXPECT_NE(VTUtils::Zodiac(DateTime(2024, 1, 1).AddDays(day)), "") << day;
}

}  // namespace
}  // namespace myriad
