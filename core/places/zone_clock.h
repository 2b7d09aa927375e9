#pragma once

#include <string>
#include <string_view>

#include "core/ground/civil_date.h"
#include "core/places/zone_history.h"

namespace rizu {

// How a local clock time stands to the zone's changes of offset.
enum class LocalTimeKind {
  Unique,    // the clock showed this time exactly once
  Skipped,   // the clock jumped over it (spring forward)
  Repeated,  // the clock showed it twice (fall back)
};

// What the zone history says about a zone at one local clock time.
struct ZoneClockState {
  int utcOffsetMinutes = 0;     // minutes ahead of universal time (east positive)
  bool daylightSaving = false;  // the database marks the time as daylight saving
  std::string abbreviation;     // "EDT", "GMT", "IST"
  LocalTimeKind kind = LocalTimeKind::Unique;
  friend bool operator==(const ZoneClockState&, const ZoneClockState&) = default;
};

// The years the compiled-in zone history answers for, as the year list.
inline constexpr int kZoneHistoryFirstYear = 1900;
inline constexpr int kZoneHistoryLastYear = 2050;

// Whether a local date and clock time can be read against the zone history:
// a real calendar date of years 1900-2050, hour 0-23, minute 0-59.
bool IsReadableLocalTime(const LocalDateTime& local);

// Offset and daylight saving of an IANA zone at a local date and clock time,
// from the zone history compiled into the program. A skipped time gets the
// offset in force just before the jump; a repeated time gets its first
// (earlier) reading.
// Given:    zone name ("America/New_York"); a real calendar date of years
//           1900-2050 with hour 0-23 and minute 0-59, local time of that zone
// Returns:  offset in minutes east of Greenwich (local mean times of old
//           dates rounded to the nearest minute, half to even), DST flag,
//           abbreviation
// Throws:   std::invalid_argument for an unknown zone or an impossible date
//           or time, or one outside 1900-2050
ZoneClockState ZoneStateAt(std::string_view zoneName, const LocalDateTime& local);

// The same, read from a given zone history.
ZoneClockState ZoneStateAt(const ZoneHistoryView& history, std::string_view zoneName, const LocalDateTime& local);

}  // namespace rizu
