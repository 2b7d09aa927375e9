/*
 * Tests the calendar helpers: day numbers counted from 1 January 1970 and their inverse, Gregorian
 * leap years and date checks, minute arithmetic that carries across date ends, the fixed-width
 * date texts, and today's date from the system clock. The round trip covers every day from 1899 to
 * 2052. That range is wider than the 1900 to 2050 year list, so moments that time-zone arithmetic
 * moves just past either end are included.
 */
#include "core/ground/civil_date.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdio>

namespace rizu {
namespace {

TEST(CivilDate, DayNumbersRoundTripAcrossTheWholeRange) {
  for (std::int64_t n = DaysFromCivil(1899, 1, 1); n <= DaysFromCivil(2052, 12, 31); ++n) {
    const CivilDate d = CivilFromDays(n);
    ASSERT_TRUE(IsValidDate(d.year, d.month, d.day)) << n;
    ASSERT_EQ(DaysFromCivil(d.year, d.month, d.day), n);
  }
  EXPECT_EQ(DaysFromCivil(1970, 1, 1), 0);
  EXPECT_EQ(DaysFromCivil(2000, 3, 1) - DaysFromCivil(2000, 2, 28), 2);
  // 1900 is not leap in this calendar, unlike the four-year count that DaysSinceJ2000 uses.
  EXPECT_EQ(DaysFromCivil(1900, 3, 1) - DaysFromCivil(1900, 2, 28), 1);
}

TEST(CivilDate, LeapYearsFollowTheGregorianRule) {
  EXPECT_TRUE(IsLeapYear(1996));
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_FALSE(IsLeapYear(1999));
  EXPECT_FALSE(IsValidDate(1900, 2, 29));
  EXPECT_TRUE(IsValidDate(1996, 2, 29));
  EXPECT_FALSE(IsValidDate(2000, 4, 31));
  EXPECT_FALSE(IsValidDate(2000, 13, 1));
  EXPECT_FALSE(IsValidDate(2000, 1, 0));
}

TEST(CivilDate, AddMinutesCarriesAcrossDayMonthAndYearEnds) {
  EXPECT_EQ(AddMinutes({1999, 12, 31, 23, 30}, 45), (LocalDateTime{2000, 1, 1, 0, 15}));
  EXPECT_EQ(AddMinutes({2000, 1, 1, 0, 15}, -45), (LocalDateTime{1999, 12, 31, 23, 30}));
  EXPECT_EQ(AddMinutes({2000, 2, 28, 20, 0}, 5 * 60), (LocalDateTime{2000, 2, 29, 1, 0}));
  // Moving 13 hours back from 01:00 on 1 January 1900 crosses the year end to 12:00 on 31 December
  // 1899.
  EXPECT_EQ(AddMinutes({1900, 1, 1, 1, 0}, -13 * 60), (LocalDateTime{1899, 12, 31, 12, 0}));
  EXPECT_EQ(AddMinutes({1975, 3, 5, 14, 30}, 0), (LocalDateTime{1975, 3, 5, 14, 30}));
}

// The fixed-width texts read as printf writes them, also for fields no
// calendar holds (negative, wider than their width, the ends of int).
TEST(CivilDate, IsoTextsMatchPrintf) {
  const LocalDateTime moments[] = {{2027, 2, 9, 14, 21}, {1900, 1, 1, 0, 0},   {5, 3, 4, 9, 7},
                                   {-5, -1, 0, 123, -45}, {12345, 12, 31, 23, 59}, {INT_MIN, INT_MAX, INT_MIN, INT_MAX, INT_MIN}};
  for (const LocalDateTime& t : moments) {
    char expected[128];
    // 128 bytes hold the widest case: five eleven-character INT_MIN or INT_MAX fields plus four
    // separators.
    std::snprintf(expected, sizeof expected, "%04d-%02d-%02d %02d:%02d", t.year, t.month, t.day, t.hour, t.minute);
    EXPECT_EQ(IsoDateText(t).View(), expected);
    std::snprintf(expected, sizeof expected, "%04d-%02d-%02d", t.year, t.month, t.day);
    EXPECT_EQ(IsoDateText(CivilDate{t.year, t.month, t.day}).String(), expected);
  }
}

// Today by the system's clock and zone is a real date, at most a day from
// the date at Greenwich.
TEST(CivilDate, SystemTodayIsADayNearTheDateAtGreenwich) {
  const CivilDate today = SystemToday();
  const auto greenwich = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
  ASSERT_TRUE(IsValidDate(today.year, today.month, today.day))
      << today.year << "-" << today.month << "-" << today.day;
  // Both counts are whole days since 1970-01-01, so the difference is the day shift of the local
  // zone against UTC.
  const std::int64_t offset = DaysFromCivil(today.year, today.month, today.day) - greenwich.time_since_epoch().count();
  // A zone ahead of or behind UTC can be on the next or the previous date, hence the absolute
  // value.
  EXPECT_LE(offset < 0 ? -offset : offset, 1);
}

}  // namespace
}  // namespace rizu
