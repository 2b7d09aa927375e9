#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

#include "core/places/atlas_tables.h"

namespace rizu {

// The history of the IANA zones the atlas's cities use: for each zone, the
// offset from universal time, the daylight-saving flag and the abbreviation
// in force, and every change of them, from before 1900 to after 2050. It is
// compiled into the program (see atlas_data.h) from the tz database by the
// atlas generator, so that no tz database is needed at run time.

// Start of the first period of every zone: it holds since ever.
inline constexpr std::int64_t kSinceEver = std::numeric_limits<std::int64_t>::min();

// One period of a zone, from its start to the next period's start.
struct ZoneTransition {
  std::int64_t start;           // seconds since 1970-01-01 00:00 UT; kSinceEver
  std::int32_t offsetSeconds;   // ahead of universal time (east positive)
  std::uint16_t abbreviation;   // index into the abbreviations
  std::uint8_t daylightSaving;  // 1 when the period is daylight saving
  std::uint8_t unused;
};

// A zone's periods: transitions[first, first + count), oldest first.
struct ZoneHistoryRow {
  AtlasText name;
  std::uint32_t first;
  std::uint32_t count;
};

struct ZoneHistoryView {
  std::string_view pool;
  std::span<const ZoneHistoryRow> zones;  // sorted by name
  std::span<const ZoneTransition> transitions;
  std::span<const AtlasText> abbreviations;

  std::string_view Text(AtlasText at) const { return PoolText(pool, at); }
  // The periods of a zone, empty when the history does not know it.
  std::span<const ZoneTransition> PeriodsOf(std::string_view zoneName) const;
};

}  // namespace rizu
