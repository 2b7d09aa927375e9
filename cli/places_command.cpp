/*
 * Registers the `places` subcommand. Its callback turns an optional --date and --time into a local
 * moment, defaulting to noon, and rejects years outside the zone history before any lookup. It
 * then searches the atlas and loads the time-zone table. Each match is printed as one
 * tab-separated line of ten columns, with four zone columns added only when a date gave a moment.
 * No match writes a message to standard error and exits with 1.
 */
#include "cli/places_command.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "cli/cli_support.h"
#include "cli/value_forms.h"
#include "core/ground/message_text.h"
#include "core/places/place_lookup.h"
#include "core/places/zone_clock.h"
#include "core/record/time_zone_table.h"

namespace rizu::cli {
namespace {

constexpr int kExitNoPlace = 1;     // no match
constexpr int kNoonHour = 12;       // clock time when only --date is given

struct PlacesOptions {
  std::string query;
  std::string date;
  std::string time;
};

// Hours from minutes, as short as exact: -240 gives "-4", 330 gives "5.5",
// 345 gives "5.75", -296 gives "-4.93".
std::string FormatOffsetHours(int minutes) {
  char buf[32];
  // Two decimals, then trimmed: 330 gives "5.50", then "5.5"; -240 gives "-4.00", then "-4"; 0
  // gives "0".
  std::snprintf(buf, sizeof buf, "%.2f", minutes / 60.0);
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  if (s == "-0") s = "0";
  return s;
}

void PrintCoordinate(int degrees, int minutes, bool positive, char positiveMark, char negativeMark) {
  std::cout << degrees << '\t' << minutes << '\t' << (positive ? positiveMark : negativeMark);
}

void PrintZoneColumns(const PlaceEntryValues& v) {
  // The four zone columns are always written, with dashes where needed, so every line with a date
  // has fourteen columns.
  if (v.zone != PlaceZoneAnswer::Read) {
    // No readable moment, or the zone history lacks the city's zone.
    std::cout << "\t-\t-\t-\t-";
    return;
  }
  std::cout << '\t' << FormatOffsetHours(v.clock.utcOffsetMinutes) << '\t' << (v.clock.daylightSaving ? 1 : 0);
  // A negative slot means no zone-table row fits the offset, so only the slot and DST-box columns
  // are dashed.
  if (v.applied.zoneSlot >= 0) {
    std::cout << '\t' << v.applied.zoneSlot << '\t' << (v.applied.daylightSaving ? 1 : 0);
  } else {
    std::cout << "\t-\t-";
  }
}

int RunPlaces(const PlacesOptions& o, const CLI::App& sub) {
  std::optional<LocalDateTime> when;
  // The check is whether the option was given at all, not whether its text is empty.
  if (sub.count("--date") > 0) {
    const CivilDate d = ParseIsoDate(o.date, "--date");
    // Dates outside the zone history are refused here, before any lookup is loaded.
    if (d.year < kZoneHistoryFirstYear || d.year > kZoneHistoryLastYear) {
      throw UsageError("--date: " + QuotedForMessage(o.date) + " is outside the zone history, which covers " +
                       std::to_string(kZoneHistoryFirstYear) + "-01-01 to " + std::to_string(kZoneHistoryLastYear) +
                       "-12-31");
    }
    // The date is already validated by ParseIsoDate; the clock time is noon unless --time replaces
    // it.
    when = LocalDateTime{d.year, d.month, d.day, kNoonHour, 0};
    if (sub.count("--time") > 0) {
      const ClockTime t = ParseClockTime(o.time, "--time");
      when->hour = t.hour;
      when->minute = t.minute;
    }
  }
  const std::unique_ptr<PlaceLookup> lookup = MakePlaceLookup();
  const std::vector<AtlasMatch> matches = lookup->Find(o.query);
  if (matches.empty()) {
    std::cerr << "rizuzidi-cli: no place in the atlas matches " << QuotedForMessage(o.query) << "\n";
    // Nothing is written to standard output when there is no match.
    return kExitNoPlace;
  }
  TimeZoneTable table;
  LoadTimeZoneTable(table);
  const ZoneRows zones(table);
  for (const AtlasMatch& match : matches) {
    const AtlasCity& city = match.city;
    const PlaceEntryValues v = lookup->EntryValues(city, zones, when);
    std::cout << city.name << '\t' << city.state << '\t' << city.country << '\t';
    PrintCoordinate(v.applied.latDegrees, v.applied.latMinutes, v.applied.north, 'N', 'S');
    std::cout << '\t';
    PrintCoordinate(v.applied.lonDegrees, v.applied.lonMinutes, v.applied.east, 'E', 'W');
    std::cout << '\t' << city.timeZone;
    // Without --date there is no moment, so the zone columns are left off entirely.
    if (when) PrintZoneColumns(v);
    std::cout << '\n';
  }
  return kExitOk;
}

}  // namespace

void AddPlacesCommand(CLI::App& app, int& exitStatus) {
  // The options sit in a shared pointer so that the callback, which the App keeps, still owns them
  // after this function returns.
  auto opts = std::make_shared<PlacesOptions>();
  CLI::App* sub = app.add_subcommand(
      "places",
      "Look a place up in the offline atlas. Prints the matches, best first, tab-separated: name, state, country, "
      "latitude degrees, minutes, N/S, longitude degrees, minutes, E/W, IANA zone; with --date also the UTC offset "
      "in hours, daylight saving (0/1), the suggested zone slot and DST box (0/1), or - where no row fits");
  sub->add_option("QUERY", opts->query,
                  "Place phrase, such as \"Paris Texas USA\"; only its first " +
                      std::to_string(PlaceAtlas::kMaxPhraseWords) + " words are read")
      ->required();
  CLI::Option* date = sub->add_option("--date", opts->date, "Birth date YYYY-MM-DD, for the zone columns");
  // needs(date) makes the parser reject --time given without --date.
  sub->add_option("--time", opts->time, "Local clock time HH:MM on that date (default 12:00)")->needs(date);
  // exitStatus is captured by reference, so the caller's int must outlive parsing.
  sub->callback([opts, sub, &exitStatus] { exitStatus = RunPlaces(*opts, *sub); });
}

}  // namespace rizu::cli
