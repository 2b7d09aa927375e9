#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "entry/record/birth_record.h"

#include "retro/calendar/retrograde_calendar.h"

namespace rizu::cli {

// The calendar as one JSON object: the window ("From", "To", and "Birth"
// for a birth), then under "Planets" one object per planet, Mercury first,
// with its "Periods" (station moments in universal time as
// "YYYY-MM-DD HH:MM") and, for a birth, the "Retrograde" flag with the
// period that holds the birth ("During") or the nearest ones ("Before",
// "After"), null where there is none.
nlohmann::ordered_json CalendarJson(const RetrogradeCalendar& calendar);

// The calendar around the record's birth date as typed (local date), or
// nothing when that date is no calendar day.
std::optional<RetrogradeCalendar> BirthRecordCalendar(const BirthRecord& record);

}  // namespace rizu::cli
