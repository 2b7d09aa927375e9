#pragma once

#include <array>
#include <map>
#include <tuple>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/json_writer.h"
#include "entry/record/birth_record.h"
#include "retro/calendar/retrograde_calendar.h"

namespace rizu::cli {

// The calendar as one JSON object: the window ("From", "To", and "Birth"
// for a birth), then under "Planets" one object per planet, Mercury first,
// with its "Periods" (station moments in universal time as
// "YYYY-MM-DD HH:MM") and, for a birth, the "Retrograde" flag with the
// period that holds the birth ("During") or the nearest ones ("Before",
// "After"), null where there is none.
// With a cache, a compact writer takes each planet's JSON from it.
class CalendarJsonCache;
void WriteCalendarJson(JsonWriter& json, const RetrogradeCalendar& calendar, CalendarJsonCache* cache = nullptr);

// The compact JSON of the calendar's parts, each written once: the tables
// hold only 1,378 periods, and a planet's row around a birth is the same
// for every birth between two of its stations, so a batch writes the same
// parts for many births.
class CalendarJsonCache {
 public:
  std::string_view Period(std::size_t slot, const RetrogradePeriod& period);
  std::string_view Planet(std::size_t slot, const PlanetCalendar& row, bool forBirth);

 private:
  // What names a planet's row: its periods and the ones around the birth.
  using PlanetKey = std::tuple<std::size_t, bool, bool, long, std::size_t, long, long, long>;
  // Rows kept at most; a batch of births across all the tables makes some
  // tens of thousands.
  static constexpr std::size_t kMostPlanets = 200000;
  std::array<std::vector<std::string>, kPlanetCount> periods_;  // by slot, then period index
  std::map<PlanetKey, std::string> planets_;
  std::string spare_;
};

// The calendar around the record's birth date as typed (local date), or
// nothing when that date is no calendar day.
std::optional<RetrogradeCalendar> BirthRecordCalendar(const BirthRecord& record);

}  // namespace rizu::cli
