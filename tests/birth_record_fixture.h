#pragma once

#include <cstdint>

#include "core/record/birth_record.h"

namespace rizu::testing {

// A birth at a local date and clock time, in a zone of no offset (zone
// texts "0"), at longitude and latitude 0.
inline BirthRecord Birth(int year, int month, int day, int hour, int minute) {
  BirthRecord r;
  r.Year = static_cast<std::int16_t>(year);
  r.Month = static_cast<std::int16_t>(month);
  r.Day = static_cast<std::int16_t>(day);
  r.Hour = static_cast<std::int16_t>(hour);
  r.Minute = static_cast<std::int16_t>(minute);
  r.ZoneHourText = "0";
  r.ZoneMinuteText = "0";
  return r;
}

}  // namespace rizu::testing
