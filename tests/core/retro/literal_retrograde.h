#pragma once

#include <string_view>
#include <vector>

#include "core/ground/civil_date.h"

namespace rizu::testing {

// One period's station dates as the plain retrograde test builds them.
struct LiteralPeriod {
  LocalDateTime retrograde;
  LocalDateTime direct;
};

// The plain test's preparation, on every call: loads the planet's table,
// takes working copies of both lists, splits every filled row at its commas,
// normalises the month field and builds the two station dates of each period.
std::vector<LiteralPeriod> LiteralStationDates(std::string_view planet);

// The plain test's loop: periods in index order, calendar-day differences of
// both stations from the birth date, retrograde when the first is negative
// and the second positive.
bool LiteralScan(const std::vector<LiteralPeriod>& periods, const LocalDateTime& birth);

// Both steps, as the plain test runs them on each call.
bool LiteralIsRetrograde(std::string_view planet, const LocalDateTime& birth);

}  // namespace rizu::testing
