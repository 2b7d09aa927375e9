/*
 * Converts the typed 16-bit fields into signed decimal hours and degrees.
 */
#include "core/record/birth_record.h"

namespace rizu {

SignedBirth ApplySignRules(const BirthRecord& r) {
  SignedBirth b;
  b.localHours = r.Hour + r.Minute / 60.0;
  b.zoneHours = r.ZoneHours + r.ZoneMinutes / 60.0;
  b.longitude = r.LonDegrees + r.LonMinutes / 60.0;
  if (r.EastSelected) b.longitude = -b.longitude;
  b.latitude = r.LatDegrees + r.LatMinutes / 60.0;
  if (r.NorthSelected) b.latitude = -b.latitude;
  // Example: zone 5 in the west with daylight saving becomes 4, so a local 10.5 gives universal
  // 14.5.
  if (r.DaylightSaving) b.zoneHours += b.longitude < 0 ? 1.0 : -1.0;
  b.universalHours = b.longitude < 0 ? b.localHours - b.zoneHours : b.localHours + b.zoneHours;
  return b;
}

}  // namespace rizu
