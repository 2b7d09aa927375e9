/*
 * Turns one atlas city into the values the place entry shows: coordinates rounded to degrees and
 * minutes with their directions, and the atlas's names. When the birth moment can be read, it also
 * gives the zone's clock state at that moment and the zone row that reproduces it.
 */
#include "core/places/applied_place.h"

#include <stdexcept>

#include "core/ground/degrees_minutes.h"
#include "core/places/zone_suggestion.h"

namespace rizu {

PlaceEntryValues EntryValuesOf(const AtlasCity& city, const TimeZoneTable& zones,
                               const std::optional<LocalDateTime>& birth) {
  // Converts the loaded table to ZoneRows and forwards, so both overloads give the same result.
  return EntryValuesOf(city, ZoneRows(zones), birth);
}

PlaceEntryValues EntryValuesOf(const AtlasCity& city, const ZoneRows& zones,
                               const std::optional<LocalDateTime>& birth) {
  PlaceEntryValues v;
  const DegreesMinutes lat = ToDegreesMinutes(city.latitude);
  const DegreesMinutes lon = ToDegreesMinutes(city.longitude);
  v.applied.latDegrees = lat.degrees;
  v.applied.latMinutes = lat.minutes;
  v.applied.north = lat.positive;
  v.applied.lonDegrees = lon.degrees;
  v.applied.lonMinutes = lon.minutes;
  v.applied.east = lon.positive;
  v.applied.city = city.name;
  v.applied.state = city.state;
  v.applied.country = city.country;
  // The coordinates and names are set before this check, so without a readable birth moment they
  // are still returned, with zone NoBirth and zoneSlot -1.
  if (!birth || !IsReadableLocalTime(*birth)) return v;
  try {
    v.clock = ZoneStateAt(city.timeZone, *birth);
  } catch (const std::invalid_argument&) {
    v.zone = PlaceZoneAnswer::UnknownZone;
    return v;
  }
  v.zone = PlaceZoneAnswer::Read;
  // With no fitting row, zone is still Read, the clock is filled in, and zoneSlot stays -1.
  if (const auto s = SuggestZoneRow(zones, v.clock)) {
    v.applied.zoneSlot = s->slot;
    v.applied.daylightSaving = s->daylightSavingBox;
  }
  return v;
}

}  // namespace rizu
