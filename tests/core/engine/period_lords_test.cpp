#include "core/engine/period_lords.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

namespace rizu {
namespace {

TEST(LordTest, CodesAndCycle) {
  EXPECT_EQ(LordCode(0), "Ke");
  EXPECT_EQ(LordCode(8), "Me");
  EXPECT_EQ(NextLord(8), 0);
  EXPECT_EQ(NextLord(3), 4);
  EXPECT_THROW(LordCode(9), std::out_of_range);
  int years = 0;
  for (int y : kPeriodYears) years += y;
  EXPECT_EQ(years, 120);
}

TEST(SubPeriodLordTest, NothingElapsedGivesTheMajorLord) {
  for (int k0 = 0; k0 < kLordCount; ++k0) {
    EXPECT_EQ(SubPeriodLord(1, k0), k0) << "major lord " << k0;
    EXPECT_EQ(SubSubPeriodLord(1, k0), k0) << "major lord " << k0;
  }
}

struct SubCase {
  double remaining;
  int major;
  int sub;
  int subSub;
};

void PrintTo(const SubCase& c, std::ostream* os) { *os << LordCode(c.major) << " remaining " << c.remaining; }

class SubPeriodTest : public ::testing::TestWithParam<SubCase> {};

TEST_P(SubPeriodTest, WalksTheSharesOfTheMajorPeriod) {
  const SubCase c = GetParam();
  EXPECT_EQ(LordCode(SubPeriodLord(c.remaining, c.major)), LordCode(c.sub)) << "r=" << c.remaining;
  EXPECT_EQ(LordCode(SubSubPeriodLord(c.remaining, c.major)), LordCode(c.subSub)) << "r=" << c.remaining;
}

// Half of a "Ve" period: the shares 20, 6, 10, 7, 18 (of 120) pass one half at
// "Ra", with 1/120 of the major period (1/18 of the "Ra" sub-period) left;
// walking 17/18 of a "Ra" sub-period from "Ra" ends in "Ma".
// 0.95 of a "Ke" period left: the first share, 7/120, already passes 0.05,
// so the sub-period is "Ke" with 1/7 of it ahead, and 6/7 of the way from
// "Ke" through the shares lies in "Sa".
// 0.0001 left of "Me": the last sub-period, "Sa", with 0.0001 * 120/19 of it
// ahead, which lies in its last sub-sub-period, "Ju".
INSTANTIATE_TEST_SUITE_P(Fractions, SubPeriodTest,
                         ::testing::Values(SubCase{0.5, 1, 5, 4}, SubCase{0.95, 0, 0, 7}, SubCase{0.0001, 8, 7, 6}));

struct OffsetCase {
  double days;
  const char* text;
};

void PrintTo(const OffsetCase& c, std::ostream* os) { *os << c.days << " days"; }

class PeriodOffsetTextTest : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(PeriodOffsetTextTest, WritesYearsMonthsDays) {
  EXPECT_EQ(PeriodOffsetText(GetParam().days), GetParam().text) << GetParam().days << " days";
}

INSTANTIATE_TEST_SUITE_P(Differences, PeriodOffsetTextTest,
                         ::testing::Values(OffsetCase{465, "1 year 3 month(s) 9 days"},
                                           OffsetCase{120, "4 month(s) 0 days"}, OffsetCase{17, "17 days"},
                                           OffsetCase{400, "1 year 1 month(s) 4 days"}, OffsetCase{0, "0 days"},
                                           OffsetCase{730.5, "2 year 0 days"}));

TEST(PeriodsAtDayTest, StartOfTheCycleIsTheStartingLord) {
  EXPECT_EQ(PeriodsAtDay(0, 0), "Ke/Ke/Ke");
  EXPECT_EQ(PeriodsAtDay(0, 5), "Ra/Ra/Ra");
}

TEST(PeriodsAtDayTest, OneDayBeforeTheCycleIsTheLordBefore) {
  for (int k0 = 0; k0 < kLordCount; ++k0) {
    const int before = (k0 + kLordCount - 1) % kLordCount;
    EXPECT_EQ(PeriodsAtDay(-1, k0).substr(0, 2), LordCode(before)) << "cycle starting with " << LordCode(k0);
  }
}

TEST(PeriodsAtDayTest, MajorPeriodsFollowEachOther) {
  // "Ke" lasts 7 years of 365.25 days, then "Ve" starts.
  EXPECT_EQ(PeriodsAtDay(7 * 365.25 - 1, 0).substr(0, 2), "Ke");
  EXPECT_EQ(PeriodsAtDay(7 * 365.25, 0), "Ve/Ve/Ve");
}

// A count of a whole cycle or more comes back into the cycle, like a
// negative count does, instead of running off the end of the walk.
struct CycleCase {
  double days;
  int startLord;
};

void PrintTo(const CycleCase& c, std::ostream* os) { *os << "day " << c.days << " from " << LordCode(c.startLord); }

class PeriodsAtDayCycleTest : public ::testing::TestWithParam<CycleCase> {};

TEST_P(PeriodsAtDayCycleTest, WholeCyclesDoNotChangeThePeriods) {
  const CycleCase c = GetParam();
  const std::string inCycle = PeriodsAtDay(c.days, c.startLord);
  for (int cycles : {-3, -1, 1, 2, 5}) {
    EXPECT_EQ(PeriodsAtDay(c.days + cycles * kCycleDays, c.startLord), inCycle)
        << c.days << " days plus " << cycles << " cycles";
  }
}

INSTANTIATE_TEST_SUITE_P(Days, PeriodsAtDayCycleTest,
                         ::testing::Values(CycleCase{0, 0}, CycleCase{10, 3}, CycleCase{5000.5, 3},
                                           CycleCase{43829, 8}, CycleCase{20000, 1}));

TEST(PeriodsAtDayTest, ExactlyOneCycleIsTheStartAgain) { EXPECT_EQ(PeriodsAtDay(kCycleDays, 2), "Su/Su/Su"); }

}  // namespace
}  // namespace rizu
