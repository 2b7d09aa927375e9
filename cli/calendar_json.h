#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "cli/json_writer.h"
#include "core/calendar/retrograde_calendar.h"

namespace rizu::cli {

// The compact JSON of station periods, each written once: the tables hold
// only 1,378 periods, and a batch writes the same ones for many births.
class CalendarJsonCache {
 public:
  std::string_view Period(std::size_t slot, const RetrogradePeriod& period);

 private:
  std::array<std::vector<std::string>, kPlanetCount> periods_;  // by slot, then period index
};

// Writes a calendar's periods for the report's calendar walk (see
// core/report/calculation_report.h); with a cache, a compact writer takes
// each period's JSON from it.
struct CalendarPeriodsJson {
  CalendarJsonCache* cache = nullptr;
  void operator()(JsonWriter& json, std::size_t slot, const RetrogradePeriod& period) const;
};

// The calendar as one JSON object (see WriteCalendar in the core's report).
void WriteCalendarJson(JsonWriter& json, const RetrogradeCalendar& calendar, CalendarJsonCache* cache = nullptr);

}  // namespace rizu::cli
