#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/ground/civil_date.h"

namespace rizu::cli {

// Exit statuses of the command-line tool.
inline constexpr int kExitOk = 0;
inline constexpr int kExitInvalidInput = 2;  // a validation rule failed
inline constexpr int kExitUsage = 64;        // unknown option or malformed value
inline constexpr int kExitStepFailed = 65;   // the reading was written, but a calculation step failed
inline constexpr int kExitNoInput = 66;      // an input file could not be opened or read
inline constexpr int kExitCantWrite = 74;    // the output could not be written (a full disk, a closed output)

// A malformed option value; reported with the usage hint and status 64.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An input file that cannot be opened or read (missing, a directory, a
// failing disk); reported with status 66.
class InputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Parses a whole decimal integer within [low, high]; UsageError otherwise.
int ParseIntInRange(std::string_view text, int low, int high, std::string_view what);

// Parses YYYY-MM-DD into a real calendar date; UsageError otherwise.
CivilDate ParseIsoDate(std::string_view text, std::string_view what);

// Parses YYYY-MM-DD like ParseIsoDate and refuses, with UsageError, a date
// outside the years the station tables answer for: a day they do not cover
// has no known retrograde state.
CivilDate ParseStationTableDate(std::string_view text, std::string_view what);

// Parses HH:MM (or H:MM) into the hour and minute of `into`; UsageError
// otherwise.
void ParseClockTime(std::string_view text, LocalDateTime& into);

}  // namespace rizu::cli
