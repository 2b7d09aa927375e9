#pragma once

#include <cstdint>
#include <string>

namespace rizu {

// The birth as the calculate command hands it to every engine. Numbers are
// 16-bit as typed; the zone's sign lives only in the two zone texts.
struct BirthRecord {
  std::string Name;
  std::int16_t Month = 0;
  std::int16_t Day = 0;
  std::int16_t Year = 0;
  std::int16_t Hour = 0;
  std::int16_t Minute = 0;
  std::int16_t ZoneHours = 0;    // size of the zone offset, whole hours, no sign
  std::int16_t ZoneMinutes = 0;  // size of the rest of the offset, minutes, no sign
  std::string ZoneHourText;      // west-positive hour text of the chosen zone
  std::string ZoneMinuteText;    // west-positive minute text of the chosen zone
  std::int16_t LonDegrees = 0;
  std::int16_t LonMinutes = 0;
  std::int16_t LatDegrees = 0;
  std::int16_t LatMinutes = 0;
  bool EastSelected = false;
  bool NorthSelected = false;
  bool DaylightSaving = false;
  std::string City;
  std::string State;
  std::string Country;

  friend bool operator==(const BirthRecord&, const BirthRecord&) = default;
};

// The birth moment and place after the record's sign rules, in double
// precision, as the chart-angle clock and the Moon derivation form them.
struct SignedBirth {
  double localHours = 0;      // Hour + Minute / 60
  double zoneHours = 0;       // zone size, after the daylight-saving hour
  double longitude = 0;       // degrees, positive west
  double latitude = 0;        // degrees, negative north
  double universalHours = 0;  // may lie below 0 or at 24 and above

  // The latitude of the place itself, positive north: what the horizon of
  // the birth place (the ascendant, the observer of the topocentric Moon)
  // is worked out for. `latitude` keeps its negative-north sign for every
  // other reader.
  double GeographicLatitude() const { return -latitude; }
};

// Applies the five sign rules and the universal-time rule to a record.
// The zone's direction comes from the longitude, never from the zone: a
// place below longitude 0 (east) subtracts the zone size, any other adds it;
// daylight saving makes the size one hour larger in the east and one hour
// smaller in the west (and at longitude 0).
SignedBirth ApplySignRules(const BirthRecord& record);

}  // namespace rizu
