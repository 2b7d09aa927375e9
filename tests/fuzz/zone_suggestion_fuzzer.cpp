// Reads arbitrary zones at arbitrary local times from the tz database and
// suggests zone rows for arbitrary clock states; also makes the entry
// values of arbitrary atlas cities. Checks that a suggested row reproduces
// the offset in force, with the box adding its hour.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/places/applied_place.h"
#include "core/places/place_atlas.h"
#include "core/places/zone_clock.h"
#include "core/places/zone_suggestion.h"
#include "core/record/time_zone_table.h"

namespace {

// The eight names that LLVMFuzzerTestOneInput picks from by an index of 0 to 7; adding a name here
// without widening that index range leaves the new name unpicked.
constexpr std::array<const char*, 8> kZones{"America/New_York", "Asia/Kolkata",     "Europe/London",
                                             "Australia/Lord_Howe", "Asia/Kathmandu", "Pacific/Chatham",
                                             "America/St_Johns", "UTC"};

// The table is built on first use and kept in a function-local static, so every fuzz run in the
// process shares one loaded table.
const rizu::TimeZoneTable& Zones() {
  static const rizu::TimeZoneTable table = [] {
    rizu::TimeZoneTable t;
    rizu::LoadTimeZoneTable(t);
    return t;
  }();
  return table;
}

// Stays silent when no row is suggested; otherwise aborts unless the slot lies in [0,
// kZoneRowsUsed), the row has an offset, and that offset plus 60 when the box is set equals the
// state's offset, e.g. a row of -300 with the box gives -240.
void CheckSuggestion(const rizu::ZoneClockState& state) {
  const std::optional<rizu::ZoneSuggestion> s = rizu::SuggestZoneRow(Zones(), state);
  if (!s) return;
  const std::optional<int> row = rizu::ZoneRowOffsetMinutes(Zones(), s->slot);
  if (s->slot < 0 || s->slot >= rizu::kZoneRowsUsed || !row ||
      *row + (s->daylightSavingBox ? 60 : 0) != state.utcOffsetMinutes) {
    std::fprintf(stderr, "zone row %d does not give offset %d\n", s->slot, state.utcOffsetMinutes);
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider p(data, size);
  // A bool chooses between a known zone name and up to 32 random characters, so unknown names
  // reach the zone reader too.
  const std::string zone = p.ConsumeBool() ? std::string(kZones[p.ConsumeIntegralInRange<std::size_t>(0, 7)])
                                           : p.ConsumeRandomLengthString(32);
  // Each field may stray one step past its usual range (month -1 to 14, minute -1 to 61), so
  // IsReadableLocalTime sees out-of-range times and filters them.
  rizu::LocalDateTime when{p.ConsumeIntegralInRange<int>(-5, 10005), p.ConsumeIntegralInRange<int>(-1, 14),
                           p.ConsumeIntegralInRange<int>(-1, 33), p.ConsumeIntegralInRange<int>(-1, 25),
                           p.ConsumeIntegralInRange<int>(-1, 61)};
  if (rizu::IsReadableLocalTime(when)) {
    // An invalid_argument from reading the zone counts as a rejected input; any other exception
    // still ends the run.
    try {
      CheckSuggestion(rizu::ZoneStateAt(zone, when));
    } catch (const std::invalid_argument&) {
    }
  }

  rizu::ZoneClockState state;
  // Offsets span a full day either side of universal time, -1440 to 1440 minutes, whether or not
  // any zone row carries them.
  state.utcOffsetMinutes = p.ConsumeIntegralInRange<int>(-24 * 60, 24 * 60);
  state.daylightSaving = p.ConsumeBool();
  state.abbreviation = p.ConsumeRandomLengthString(8);
  CheckSuggestion(state);

  rizu::AtlasCity city;
  city.name = p.ConsumeRandomLengthString(16);
  city.timeZone = p.ConsumeBool() ? zone : p.ConsumeRandomLengthString(24);
  // Coordinates take any double the provider yields, mostly far outside latitude and longitude
  // ranges.
  city.latitude = p.ConsumeFloatingPoint<double>();
  city.longitude = p.ConsumeFloatingPoint<double>();
  // The birth time reuses `when` even when IsReadableLocalTime rejected it.
  const std::optional<rizu::LocalDateTime> birth =
      p.ConsumeBool() ? std::optional<rizu::LocalDateTime>(when) : std::nullopt;
  try {
    rizu::EntryValuesOf(city, Zones(), birth);
  } catch (const std::invalid_argument&) {
  }
  return 0;
}
