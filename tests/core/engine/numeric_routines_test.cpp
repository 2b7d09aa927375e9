/*
 * Checks the numeric helpers through table-driven gtest cases. It covers civil dates to Julian day
 * numbers and back to "(M/D/Y)" text, the two-argument arctangent in both argument orders, a
 * domain-checked arcsine, floor rounding, and whole-number text. Each case struct gets a PrintTo
 * overload so that failures name the input. Bad input must raise std::domain_error, and the Append
 * forms must leave the target string unchanged when they throw.
 */
#include "core/engine/numeric_routines.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <ostream>
#include <limits>
#include <stdexcept>
#include <string>

#include "core/engine/angle_constants.h"

namespace rizu {
namespace {

// julianDay is compared exactly, so each date here must come out as a whole day number; 2000-1-1
// gives 2451545.
struct DateCase {
  int year, month, day;
  double julianDay;
};

void PrintTo(const DateCase& c, std::ostream* os) { *os << c.year << "-" << c.month << "-" << c.day; }

class JulianDayNumberTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(JulianDayNumberTest, MatchesKnownDayNumber) {
  const DateCase c = GetParam();
  EXPECT_EQ(JulianDayNumber(c.year, c.month, c.day), c.julianDay) << c.year << "-" << c.month << "-" << c.day;
}

// The two 1582 cases show the threshold at work: the 16th comes out nine days below the 15th, at
// 2299162, because the 16th is moved back ten days and the 15th is not.
INSTANTIATE_TEST_SUITE_P(CivilDates, JulianDayNumberTest,
                         ::testing::Values(DateCase{2000, 1, 1, 2451545}, DateCase{1900, 1, 1, 2415021},
                                           DateCase{1985, 5, 17, 2446203}, DateCase{1900, 3, 1, 2415080},
                                           // Days beyond the month's end count on into the next month.
                                           DateCase{1985, 2, 31, 2446128}, DateCase{1900, 2, 29, 2415080},
                                           // The Gregorian change applies only above 2299171.
                                           DateCase{1582, 10, 15, 2299171}, DateCase{1582, 10, 16, 2299162},
                                           DateCase{2050, 12, 31, 2470172}));

// Fractional days roll over at .5. For example, 2451545.6 already reads 1/2/2000, while 2451544.4,
// short of 2451544.5, still reads 12/31/1999.
struct CalendarCase {
  double julianDay;
  const char* text;
};

void PrintTo(const CalendarCase& c, std::ostream* os) { *os << "JD " << std::setprecision(12) << c.julianDay; }

class FormatCalendarDateTest : public ::testing::TestWithParam<CalendarCase> {};

TEST_P(FormatCalendarDateTest, WritesMonthDayYear) {
  EXPECT_EQ(FormatCalendarDate(GetParam().julianDay), GetParam().text) << "Julian day " << GetParam().julianDay;
}

INSTANTIATE_TEST_SUITE_P(JulianDays, FormatCalendarDateTest,
                         ::testing::Values(CalendarCase{2451545, "(M/D/Y) 1/1/2000"},
                                           CalendarCase{2451545.6, "(M/D/Y) 1/2/2000"},
                                           CalendarCase{2451544.4, "(M/D/Y) 12/31/1999"},
                                           CalendarCase{2446203, "(M/D/Y) 5/17/1985"},
                                           CalendarCase{2415080, "(M/D/Y) 3/1/1900"}));

struct AngleCase {
  double x, y;
  double radians;
};

void PrintTo(const AngleCase& c, std::ostream* os) { *os << "x " << c.x << " y " << c.y; }

class TwoArgArctanTest : public ::testing::TestWithParam<AngleCase> {};

TEST_P(TwoArgArctanTest, GivesTheAngleOfThePoint) {
  const AngleCase c = GetParam();
  // TwoArgArctan takes x first. Both checks use the same table, so the two orders must agree bit
  // for bit.
  EXPECT_NEAR(TwoArgArctan(c.x, c.y), c.radians, 1e-14) << "(" << c.x << ", " << c.y << ")";
  // The (y, x) form is the same routine.
  EXPECT_EQ(ArcTan2(c.y, c.x), TwoArgArctan(c.x, c.y));
}

// The origin gives 0 instead of failing. The negative x-axis gives +pi, never -pi, so results lie
// in (-pi, pi].
INSTANTIATE_TEST_SUITE_P(Points, TwoArgArctanTest,
                         ::testing::Values(AngleCase{-1, 0, kPi},  // negative x-axis
                                           AngleCase{-5, 0, kPi}, AngleCase{0, 0, 0}, AngleCase{0, -2, -kPi / 2},
                                           AngleCase{0, 1, kPi / 2}, AngleCase{1, 0, 0}, AngleCase{1, 1, kPi / 4},
                                           AngleCase{-1, 1, kPi - kPi / 4}, AngleCase{-1, -1, -(kPi - kPi / 4)},
                                           AngleCase{1, -1, -kPi / 4}));

TEST(ArcTan2Test, OrderIsYThenX) {
  EXPECT_NEAR(ArcTan2(1, 0), kPi / 2, 1e-15);
  EXPECT_EQ(ArcTan2(0, 0), 0.0);
  EXPECT_EQ(ArcTan2(0, -1), kPi);
}

TEST(ArcSinTest, ExactAtOneAndAccurateInside) {
  // Compared exactly with this rounded literal, so ArcSin(±1) returns that constant and not a
  // full-precision pi/2.
  EXPECT_EQ(ArcSin(1), 1.5707963267949);
  EXPECT_EQ(ArcSin(-1), -1.5707963267949);
  EXPECT_NEAR(ArcSin(0.5), 3.14159265358979 / 6, 1e-13);
  EXPECT_EQ(ArcSin(0), 0.0);
}

TEST(ArcSinTest, OutsideMinusOneToOneFails) {
  EXPECT_THROW(ArcSin(1.0000001), std::domain_error);
  EXPECT_THROW(ArcSin(-2), std::domain_error);
}

TEST(IntTest, RoundsTowardsMinusInfinity) {
  EXPECT_EQ(Int(2.7), 2.0);
  EXPECT_EQ(Int(-2.2), -3.0);
  EXPECT_EQ(Int(-3.0), -3.0);
}

TEST(WholeNumberTextTest, WritesWhatToStringWrites) {
  for (const double x : {0.0, -0.0, 1.0, -1.0, 7.0, 29.0, 59.0, -3.0, 2051.0, -32768.0, 123456789.0, -999999999.0,
                         1e9, -1e9, 2.7, -2.7}) {
    // The cast to long long truncates toward zero, so 2.7 must read "2" and -0.0 must read "0".
    EXPECT_EQ(WholeNumberText(x), std::to_string(static_cast<long long>(x))) << "for " << x;
  }
  std::string text = "kept";
  AppendWholeNumber(text, -12.0);
  EXPECT_EQ(text, "kept-12");
  // 1e9 passes in the loop above while 1e10 and NaN throw, so the accepted bound lies between
  // those magnitudes.
  EXPECT_THROW(AppendWholeNumber(text, std::numeric_limits<double>::quiet_NaN()), std::domain_error);
  EXPECT_THROW(AppendWholeNumber(text, 1e10), std::domain_error);
  EXPECT_EQ(text, "kept-12") << "a failed append leaves the text alone";
}

// The calendar date checks only the day it is given: anything within the
// bound gives month, day and year that can be written.
TEST(FormatCalendarDateTest, EveryBoundedDayHasAText) {
  // ±1e9 days must still produce a date; only a non-finite day such as infinity is rejected.
  EXPECT_NO_THROW(FormatCalendarDate(1e9));
  EXPECT_NO_THROW(FormatCalendarDate(-1e9));
  std::string text = "kept";
  EXPECT_THROW(AppendCalendarDate(text, std::numeric_limits<double>::infinity()), std::domain_error);
  EXPECT_EQ(text, "kept");
}

}  // namespace
}  // namespace rizu
