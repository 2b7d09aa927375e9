#pragma once

#include <optional>
#include <string>

#include "core/ground/civil_date.h"
#include "core/places/place_atlas.h"
#include "core/places/zone_clock.h"
#include "core/places/zone_suggestion.h"
#include "core/record/time_zone_table.h"

namespace rizu {

// The values applying a place gives the entry window's coordinate boxes,
// direction options, zone list, daylight-saving box and place boxes.
struct AppliedPlace {
  int latDegrees = 0;
  int latMinutes = 0;
  bool north = true;
  int lonDegrees = 0;
  int lonMinutes = 0;
  bool east = true;
  int zoneSlot = -1;  // -1: leave the zone list as it is (no date, or no row fits)
  bool daylightSaving = false;
  std::string city;  // the city, state and country boxes: the atlas's names
  std::string state;
  std::string country;
  friend bool operator==(const AppliedPlace&, const AppliedPlace&) = default;
};

// What could be said about the place's clock at the birth moment.
enum class PlaceZoneAnswer {
  NoBirth,      // no birth moment, or not a real date and clock time
  UnknownZone,  // the zone history does not know the city's zone
  Read,         // the clock was read; see clock and zoneSlot
};

// Applying one atlas city: the entry values, and what they rest on.
struct PlaceEntryValues {
  AppliedPlace applied;
  PlaceZoneAnswer zone = PlaceZoneAnswer::NoBirth;
  ZoneClockState clock;  // meaningful when zone is Read
};

// The entry values of an atlas city, the same for the atlas dialog and the
// command-line tool.
// Given:    the city; the loaded zone table; the birth date and local clock
//           time, when known
// Returns:  latitude and longitude rounded to the minute (59.5' carries)
//           with their directions; with a readable birth moment whose
//           offset a zone row reproduces, that row and its daylight-saving
//           box; zoneSlot -1 otherwise
PlaceEntryValues EntryValuesOf(const AtlasCity& city, const ZoneRows& zones,
                               const std::optional<LocalDateTime>& birth);
PlaceEntryValues EntryValuesOf(const AtlasCity& city, const TimeZoneTable& zones,
                               const std::optional<LocalDateTime>& birth);

}  // namespace rizu
