#include "core/places/zone_clock.h"

#include <date/tz.h>

#include <chrono>
#include <stdexcept>
#include <string>

namespace rizu {

bool IsReadableLocalTime(const LocalDateTime& local) {
  return local.year >= 1 && local.year <= 9999 && IsValidDateTime(local);
}

ZoneClockState ZoneStateAt(std::string_view zoneName, const LocalDateTime& local) {
  if (!IsReadableLocalTime(local)) {
    throw std::invalid_argument("not a real date and clock time");
  }
  const date::time_zone* zone = nullptr;
  try {
    zone = date::locate_zone(zoneName);
  } catch (const std::runtime_error&) {
    throw std::invalid_argument("unknown time zone \"" + std::string(zoneName) + "\"");
  }
  const date::local_seconds when =
      date::local_days{date::year{local.year} / static_cast<unsigned>(local.month) / static_cast<unsigned>(local.day)} +
      std::chrono::hours{local.hour} + std::chrono::minutes{local.minute};
  const date::local_info info = zone->get_info(when);
  ZoneClockState state;
  state.utcOffsetMinutes = static_cast<int>(std::chrono::round<std::chrono::minutes>(info.first.offset).count());
  state.daylightSaving = info.first.save != std::chrono::minutes{0};
  state.abbreviation = info.first.abbrev;
  state.kind = info.result == date::local_info::nonexistent ? LocalTimeKind::Skipped
               : info.result == date::local_info::ambiguous ? LocalTimeKind::Repeated
                                                            : LocalTimeKind::Unique;
  return state;
}

}  // namespace rizu
