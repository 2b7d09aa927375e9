#include "core/places/zone_clock.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/places/atlas_data.h"

namespace rizu {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::int64_t kSecondsPerMinute = 60;
// No zone's offset reaches a day either way: a period that starts more than
// two days after a local time, or ends two days before it, cannot hold it.
constexpr std::int64_t kReach = 2 * kSecondsPerDay;

// Seconds since 1970-01-01 00:00 of a local clock reading, as if it were
// universal time.
std::int64_t LocalSeconds(const LocalDateTime& t) {
  return (DaysFromCivil(t.year, t.month, t.day) - DaysFromCivil(1970, 1, 1)) * kSecondsPerDay +
         t.hour * kSecondsPerHour + t.minute * kSecondsPerMinute;
}

}  // namespace

std::span<const ZoneTransition> ZoneHistoryView::PeriodsOf(std::string_view zoneName) const {
  const auto it = std::lower_bound(zones.begin(), zones.end(), zoneName,
                                   [&](const ZoneHistoryRow& z, std::string_view n) { return Text(z.name) < n; });
  if (it == zones.end() || Text(it->name) != zoneName) return {};
  return transitions.subspan(it->first, it->count);
}

bool IsReadableLocalTime(const LocalDateTime& local) {
  return local.year >= kZoneHistoryFirstYear && local.year <= kZoneHistoryLastYear && IsValidDateTime(local);
}

ZoneClockState ZoneStateAt(std::string_view zoneName, const LocalDateTime& local) {
  return ZoneStateAt(CompiledZoneHistory(), zoneName, local);
}

ZoneClockState ZoneStateAt(const ZoneHistoryView& history, std::string_view zoneName, const LocalDateTime& local) {
  if (!IsReadableLocalTime(local)) {
    throw std::invalid_argument("not a real date and clock time of 1900-2050");
  }
  const std::span<const ZoneTransition> periods = history.PeriodsOf(zoneName);
  if (periods.empty()) throw std::invalid_argument("unknown time zone \"" + std::string(zoneName) + "\"");

  // Period i runs from its start to the next one's; on the zone's clocks
  // that is its start and end moved by its own offset. The local time lies
  // in one such span (unique), in two (the clocks went back: the earlier
  // counts) or in none (the clocks jumped over it: the period before the
  // jump counts).
  const std::int64_t t = LocalSeconds(local);
  const auto startOf = [&](std::size_t i) { return periods[i].start; };
  std::size_t i = static_cast<std::size_t>(
      std::upper_bound(periods.begin() + 1, periods.end(), t - kReach,
                       [](std::int64_t x, const ZoneTransition& p) { return x < p.start; }) -
      periods.begin() - 1);
  std::optional<std::size_t> holding;
  std::optional<std::size_t> beforeJump;
  std::size_t holders = 0;
  for (; i < periods.size() && (i == 0 || startOf(i) <= t + kReach); ++i) {
    const std::int64_t offset = periods[i].offsetSeconds;
    const bool startsAfter = i > 0 && startOf(i) + offset > t;
    const bool endsBefore = i + 1 < periods.size() && startOf(i + 1) + offset <= t;
    if (!startsAfter && !endsBefore) {
      if (!holding) holding = i;
      ++holders;
    } else if (endsBefore) {
      beforeJump = i;
    }
  }
  const std::size_t chosen = holding ? *holding : beforeJump.value_or(0);
  const ZoneTransition& p = periods[chosen];
  ZoneClockState state;
  state.utcOffsetMinutes = static_cast<int>(
      std::chrono::round<std::chrono::minutes>(std::chrono::seconds{p.offsetSeconds}).count());
  state.daylightSaving = p.daylightSaving != 0;
  state.abbreviation = history.Text(history.abbreviations[p.abbreviation]);
  state.kind = !holding ? LocalTimeKind::Skipped : holders > 1 ? LocalTimeKind::Repeated : LocalTimeKind::Unique;
  return state;
}

}  // namespace rizu
