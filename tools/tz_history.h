#pragma once

// The zone history behind the compiled-in data, read from the system's tz
// database: through the date library's tz reader for the transitions the
// database's files list (up to 2037), and through the C library for the
// years after, which the files give only as a rule that the date library
// does not apply.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ground/civil_date.h"
#include "core/places/zone_clock.h"

namespace rizu::tools {

// One period of a zone; the first one of a zone starts at kSinceEver.
struct TzPeriod {
  std::int64_t start = 0;  // seconds since 1970-01-01 00:00 UT
  std::int32_t offsetSeconds = 0;
  bool daylightSaving = false;
  std::string abbreviation;
  friend bool operator==(const TzPeriod&, const TzPeriod&) = default;
};

// The periods of a zone, from the one in force at the start of 1900
// anywhere on Earth to the one in force after 2050 everywhere; a change
// that changes neither offset, flag nor abbreviation is no new period.
// Throws:   GeneratorError for a zone the database does not know, or when
//           the two readers disagree on a day of 2000-2036
std::vector<TzPeriod> ReadTzPeriods(const std::string& zone);

// The version of the installed tz database ("2025b"), from its tzdata.zi.
// Throws:   GeneratorError when the file or its version line is missing
std::string InstalledTzVersion();

// A zone's state at a local clock time, read through the date library's tz
// reader alone, as the program read it before the history was compiled in.
// Throws:   std::invalid_argument for an unknown zone or impossible time
ZoneClockState TzDatabaseStateAt(std::string_view zone, const LocalDateTime& local);

}  // namespace rizu::tools
