#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/record/time_zone_table.h"
#include "core/places/zone_clock.h"

namespace rizu {

// The zone row and daylight-saving box that reproduce a zone's offset.
struct ZoneSuggestion {
  int slot = -1;
  bool daylightSavingBox = false;
  friend bool operator==(const ZoneSuggestion&, const ZoneSuggestion&) = default;
};

// Offset of a zone row from its hour and minute texts.
// Given:    a filled slot 0-70 of a loaded table
// Returns:  minutes ahead of universal time (east positive): -300 for
//           "Eastern Standard Time,EST,-5.0", 330 for "Indian Time, IST, +5.3";
//           nullopt for an empty or unreadable slot
std::optional<int> ZoneRowOffsetMinutes(const TimeZoneTable& table, int slot);

// The rows of a zone table as a suggestion compares them: each row's
// offset, abbreviation and whether it is a daylight or summer row, read
// once, so that a suggestion does not read 71 rows of text again.
class ZoneRows {
 public:
  explicit ZoneRows(const TimeZoneTable& table);

  struct Row {
    std::optional<int> offsetMinutes;  // ZoneRowOffsetMinutes
    std::string abbreviation;
    bool daylight = false;
  };
  const std::array<Row, kZoneRowsUsed>& Rows() const { return rows_; }

 private:
  std::array<Row, kZoneRowsUsed> rows_;
};

// Chooses the row for a tz reading. First choice: a row whose offset equals
// the offset in force, with the box unticked. Among several, the row whose
// abbreviation equals the tz abbreviation wins; then a daylight or summer row
// when daylight saving is in force (a standard row otherwise); then the lower
// slot. Failing that, when daylight saving is in force, a row one hour behind
// with the box ticked (the box adds that hour), chosen the same way. nullopt
// when no row fits.
std::optional<ZoneSuggestion> SuggestZoneRow(const ZoneRows& rows, const ZoneClockState& state);
std::optional<ZoneSuggestion> SuggestZoneRow(const TimeZoneTable& table, const ZoneClockState& state);

}  // namespace rizu
