#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "cli/place_fill.h"
#include "core/command/calculate_command.h"
#include "core/command/validation.h"
#include "core/record/entry_inputs.h"

namespace rizu::cli {

// One option of `reading` that stands for a birth value. The same names,
// without the dashes, head the columns of a batch file.
struct BirthOption {
  const char* name;  // "lat-deg" for --lat-deg
  const char* help;
  bool flag;         // takes no value on the command line; yes/no in a batch
};

inline constexpr BirthOption kBirthOptions[] = {
    {"name", "Name", false},
    {"date", "Birth date YYYY-MM-DD (instead of --day, --month, --year)", false},
    {"time", "Local clock time HH:MM (instead of --hour, --minute)", false},
    {"place", "Birth place (\"Chicago Illinois USA\"): the atlas's best match fills the place and zone", false},
    {"zone", "Time zone: a slot 0-70, its row text, its zone name or its abbreviation (see `zones`)", false},
    {"dst", "Daylight saving time was in force", true},
    {"lat", "Latitude in signed decimal degrees, north positive (41.85)", false},
    {"lon", "Longitude in signed decimal degrees, east positive (-87.65)", false},
    {"day", "Day of the month, 1-31", false},
    {"month", "Month: a name (October, Oct) or 1-12", false},
    {"year", "Year, 1900-2050", false},
    {"hour", "Hour of the local clock time, 0-23", false},
    {"minute", "Minute, 0-59", false},
    {"lat-deg", "Latitude degrees, as typed", false},
    {"lat-min", "Latitude minutes, as typed", false},
    {"north", "Latitude north (the default)", true},
    {"south", "Latitude south", true},
    {"lon-deg", "Longitude degrees, as typed", false},
    {"lon-min", "Longitude minutes, as typed", false},
    {"east", "Longitude east (the default)", true},
    {"west", "Longitude west", true},
    {"city", "City", false},
    {"state", "State", false},
    {"country", "Country", false},
    {"today", "Today's date, YYYY-MM-DD (default: the system clock)", false},
};

// The birth options given, by name; a flag given on the command line holds
// "1". A value left out keeps the entry window's start state.
using BirthValues = std::map<std::string, std::string, std::less<>>;

// The entry window's controls as the options fill them.
struct FilledInputs {
  EntryInputs inputs;
  // Set when --place gave no zone row and --zone was not given: the birth
  // cannot be calculated without guessing the zone.
  std::optional<std::string> zoneProblem;
};

// Fills the entry inputs from the options: first the date and time, then
// the place (looked up only when --place is given), then every other
// option, so that explicit values win over the place's.
// Throws:   UsageError for a malformed value, options that exclude each
//           other, or a place the atlas does not know
FilledInputs EntryInputsFrom(const BirthValues& values, PlaceFinder& places);

// The options that set what a failed validation rule names: "--name", or
// "--lat-deg, --lat or --place" for the degrees of latitude.
std::string OptionsOfFailure(const ValidationFailure& failure);

// The clock for the reading's "today": --today when given, else the system
// clock. Throws UsageError for a malformed date.
TodayClock TodayFrom(const BirthValues& values);

}  // namespace rizu::cli
