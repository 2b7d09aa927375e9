#include "core/ground/degrees_minutes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>

namespace rizu {

// Found by argument-dependent lookup when a comparison fails.
[[maybe_unused]] static void PrintTo(const DegreesMinutes& dm, std::ostream* os) {
  *os << dm.degrees << "deg " << dm.minutes << "min " << (dm.positive ? "+" : "-");
}

namespace {

struct DmCase {
  double decimal;
  DegreesMinutes expected;
};

void PrintTo(const DmCase& c, std::ostream* os) { *os << c.decimal; }

class ToDegreesMinutesTest : public ::testing::TestWithParam<DmCase> {};

TEST_P(ToDegreesMinutesTest, RoundsToTheNearestMinute) {
  const DmCase& c = GetParam();
  EXPECT_EQ(ToDegreesMinutes(c.decimal), c.expected) << "for " << c.decimal;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToDegreesMinutesTest,
    ::testing::Values(DmCase{40.71427, {40, 43, true}},                  // 42.86' rounds up
                      DmCase{-74.00597, {74, 0, false}},                 // 0.36' rounds down, West
                      DmCase{22.56263, {22, 34, true}},                  // 33.76'
                      DmCase{10.0 + 59.5 / 60.0, {11, 0, true}},         // 59.5' carries into the next degree
                      DmCase{-(10.0 + 59.5 / 60.0), {11, 0, false}},     // the same going South or West
                      DmCase{10.0 + 59.49 / 60.0, {10, 59, true}},       // just below the half minute
                      DmCase{10.0 + 0.5 / 60.0, {10, 1, true}},          // half a minute rounds up
                      DmCase{89.0 + 59.7 / 60.0, {90, 0, true}},         // a pole
                      DmCase{-179.0 - 59.6 / 60.0, {180, 0, false}},     // the date line
                      DmCase{-0.004, {0, 0, true}},                      // nothing left: no South
                      DmCase{-0.0084, {0, 1, false}}));                  // one minute South

TEST(ToDegreesMinutes, RefusesValuesThatAreNoAngle) {
  EXPECT_THROW(ToDegreesMinutes(std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
  EXPECT_THROW(ToDegreesMinutes(std::numeric_limits<double>::infinity()), std::invalid_argument);
  EXPECT_THROW(ToDegreesMinutes(1e300), std::invalid_argument);
  EXPECT_THROW(ToDegreesMinutes(-360.5), std::invalid_argument);
}

}  // namespace
}  // namespace rizu
