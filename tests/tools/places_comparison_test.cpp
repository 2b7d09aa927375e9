// The compiled-in atlas and zone history against the libraries they were
// made from: the GeoNames library's city list, and the date library's
// reading of the system's tz database (which the program used before them).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/ground/civil_date.h"
#include "core/places/atlas_data.h"
#include "core/places/place_atlas.h"
#include "core/places/zone_clock.h"
#include "core/places/zone_suggestion.h"
#include "core/record/time_zone_table.h"
#include "tools/geonames_cities.h"
#include "tools/tz_history.h"

namespace rizu {

[[maybe_unused]] static void PrintTo(const ZoneClockState& s, std::ostream* os) {
  *os << s.utcOffsetMinutes << " min, dst " << s.daylightSaving << ", " << s.abbreviation << ", kind "
      << static_cast<int>(s.kind);
}

namespace {

constexpr std::int64_t kSecondsPerMinute = 60;
constexpr std::int64_t kMinutesPerDay = 1440;
// Up to here the tz files list every change, and the date library reads them.
constexpr int kLastListedYear = 2036;
// Enough discrepancies to see the pattern, not so many that the log drowns.
constexpr int kMostReported = 20;

LocalDateTime LocalAtMinute(std::int64_t minutes) {
  const std::int64_t days = (minutes >= 0 ? minutes : minutes - (kMinutesPerDay - 1)) / kMinutesPerDay;
  const CivilDate d = CivilFromDays(DaysFromCivil(1970, 1, 1) + days);
  const std::int64_t inDay = minutes - days * kMinutesPerDay;
  return {d.year, d.month, d.day, static_cast<int>(inDay / 60), static_cast<int>(inDay % 60)};
}

std::string Text(const LocalDateTime& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d", t.year, t.month, t.day, t.hour, t.minute);
  return buf;
}

TEST(PlacesComparison, TheAtlasHoldsEveryCityOfTheLibraryInItsOrder) {
  std::vector<AtlasCity> expected;
  for (AtlasCity& c : tools::LoadGeoNamesCities()) {
    if (!PlaceWords(c.name).empty()) expected.push_back(std::move(c));
  }
  const PlaceAtlas& atlas = CompiledAtlas();
  ASSERT_EQ(atlas.size(), expected.size());
  int reported = 0;
  for (std::size_t i = 0; i < expected.size() && reported < kMostReported; ++i) {
    if (!(atlas.City(i) == expected[i])) {
      ADD_FAILURE() << "city " << i << ": " << atlas.City(i).name << " against " << expected[i].name;
      ++reported;
    }
  }
}

// Every city in January and July of 1925, 1975 and 2025: the same clock
// and the same suggested zone row.
TEST(PlacesComparison, EveryCitysZoneRowAtSixDatesIsTheOldOne) {
  TimeZoneTable zones;
  LoadTimeZoneTable(zones);
  const PlaceAtlas& atlas = CompiledAtlas();
  int reported = 0;
  std::size_t compared = 0;
  for (std::size_t i = 0; i < atlas.size() && reported < kMostReported; ++i) {
    const AtlasCity city = atlas.City(i);
    for (const int year : {1925, 1975, 2025}) {
      for (const int month : {1, 7}) {
        const LocalDateTime when{year, month, 15, 12, 0};
        const ZoneClockState old = tools::TzDatabaseStateAt(city.timeZone, when);
        const ZoneClockState now = ZoneStateAt(city.timeZone, when);
        ++compared;
        if (!(now == old) || SuggestZoneRow(zones, now) != SuggestZoneRow(zones, old)) {
          ADD_FAILURE() << city.name << ", " << city.state << " (" << city.timeZone << ") at " << Text(when)
                        << ": " << ::testing::PrintToString(now) << " against " << ::testing::PrintToString(old);
          ++reported;
        }
      }
    }
  }
  EXPECT_EQ(compared, atlas.size() * 6);
}

// At every change of every zone up to 2036, the local minutes on both sides
// of the change by either offset: skipped, repeated and plain times alike.
TEST(PlacesComparison, EveryChangeOfEveryZoneReadsAsTheDateLibraryReadsIt) {
  const ZoneHistoryView history = CompiledZoneHistory();
  int reported = 0;
  std::size_t compared = 0;
  for (const ZoneHistoryRow& zone : history.zones) {
    const std::string name(history.Text(zone.name));
    const auto periods = history.transitions.subspan(zone.first, zone.count);
    for (std::size_t i = 1; i < periods.size() && reported < kMostReported; ++i) {
      const std::int64_t startMinute = periods[i].start / kSecondsPerMinute;
      for (const std::int32_t offset : {periods[i - 1].offsetSeconds, periods[i].offsetSeconds}) {
        for (const std::int64_t step : {-1, 0, 1}) {
          const LocalDateTime when = LocalAtMinute(startMinute + offset / kSecondsPerMinute + step);
          if (!IsReadableLocalTime(when) || when.year > kLastListedYear) continue;
          const ZoneClockState old = tools::TzDatabaseStateAt(name, when);
          const ZoneClockState now = ZoneStateAt(name, when);
          ++compared;
          if (!(now == old)) {
            ADD_FAILURE() << name << " at " << Text(when) << ": " << ::testing::PrintToString(now) << " against "
                          << ::testing::PrintToString(old);
            ++reported;
          }
        }
      }
    }
  }
  EXPECT_GT(compared, 50000u);
}

}  // namespace
}  // namespace rizu
