#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/json_writer.h"
#include "core/record/birth_record.h"
#include "core/calendar/retrograde_calendar.h"

namespace rizu::cli {

// The calendar as one JSON object: the window ("From", "To", and "Birth"
// for a birth), then under "Planets" one object per planet, Mercury first,
// with its "Periods" (station moments in universal time as
// "YYYY-MM-DD HH:MM") and, for a birth, the "Retrograde" flag with the
// period that holds the birth ("During") or the nearest ones ("Before",
// "After"), null where there is none.
// With a cache, a compact writer takes each period's JSON from it.
class CalendarJsonCache;
void WriteCalendarJson(JsonWriter& json, const RetrogradeCalendar& calendar, CalendarJsonCache* cache = nullptr);

// The compact JSON of station periods, each written once: the tables hold
// only 1,378 periods, and a batch writes the same ones for many births.
class CalendarJsonCache {
 public:
  std::string_view Period(std::size_t slot, const RetrogradePeriod& period);

 private:
  std::array<std::vector<std::string>, kPlanetCount> periods_;  // by slot, then period index
};

// The calendar around the record's birth date as typed (local date), or
// nothing when that date is no calendar day.
std::optional<RetrogradeCalendar> BirthRecordCalendar(const BirthRecord& record);

}  // namespace rizu::cli
