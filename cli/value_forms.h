#pragma once

#include <string>
#include <string_view>

#include "core/ground/civil_date.h"
#include "core/ground/degrees_minutes.h"
#include "core/record/time_zone_table.h"

namespace rizu::cli {

// The forms in which the tool takes a value that the entry window holds in
// a list or in boxes. Each parser throws UsageError, naming `what`, for a
// text it cannot read; whether the value then makes a valid birth is for
// the entry window's validation to say.

// A month: its name or its first three letters in any case ("October",
// "oct"), or its number 1-12. Returns the month list position 0-11.
int ParseMonthPosition(std::string_view text, std::string_view what);

// Whether two texts are the same but for the case of ASCII letters.
bool SameLetters(std::string_view a, std::string_view b);

// A row of the zone table: its slot 0-70, its row text, its zone name
// ("Central Daylight Time") or its abbreviation ("CDT"), names and
// abbreviations in any case. A name or abbreviation that more rows share
// ("NST") is refused with those rows listed. Returns the slot.
int ParseZoneSlot(std::string_view text, const TimeZoneTable& zones, std::string_view what);

// A date YYYY-MM-DD whose year lies within [firstYear, lastYear], month
// within 1-12 and day within 1-31; a day the month lacks passes, as the
// entry window's lists let it through to the validation.
CivilDate ParseDateFields(std::string_view text, int firstYear, int lastYear, std::string_view what);

// A clock time H:MM or HH:MM, hour 0-23, minute 0-59.
struct ClockTime {
  int hour = 0;
  int minute = 0;
};
ClockTime ParseClockTime(std::string_view text, std::string_view what);

// A signed decimal angle in degrees ("41.85", "-87.65", "+151.2") of at
// most `limit` degrees either way, as the degree and minute boxes and the
// direction pair hold it: minutes rounded, 59.5' carrying into the degree.
DegreesMinutes ParseDecimalDegrees(std::string_view text, double limit, std::string_view what);

// A yes/no value of a batch column: "1", "yes", "true" or "0", "no",
// "false", in any case.
bool ParseYesNo(std::string_view text, std::string_view what);

}  // namespace rizu::cli
