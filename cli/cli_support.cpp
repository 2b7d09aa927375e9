/*
 * Turns option values into numbers, dates and clock times. Each failure throws UsageError, whose
 * message names the option and quotes the refused text.
 */
#include "cli/cli_support.h"


#include "core/ground/message_text.h"
#include "core/ground/whole_number.h"
#include "core/retro/station_table.h"

namespace rizu::cli {

int ParseIntInRange(std::string_view text, int low, int high, std::string_view what) {
  const std::optional<int> parsed = ParseWholeNumber(text);
  // A failed parse still yields a value for the range test, but the !parsed check refuses it
  // anyway.
  const int value = parsed.value_or(0);
  if (!parsed || value < low || value > high) {
    throw UsageError(std::string(what) + ": expected a whole number from " + std::to_string(low) + " to " +
                     std::to_string(high) + ", got " + QuotedForMessage(text));
  }
  return value;
}

CivilDate ParseIsoDate(std::string_view text, std::string_view what) {
  const auto bad = [&] {
    return UsageError(std::string(what) + ": expected a date YYYY-MM-DD, got " + QuotedForMessage(text));
  };
  // The fixed layout is checked first, so "2024-1-05" fails here. Each part must then be a whole
  // number in its range, and any error from a part is replaced by the one date message.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') throw bad();
  int y = 0, m = 0, d = 0;
  try {
    y = ParseIntInRange(text.substr(0, 4), 1, 9999, what);
    m = ParseIntInRange(text.substr(5, 2), 1, 12, what);
    d = ParseIntInRange(text.substr(8, 2), 1, 31, what);
  } catch (const UsageError&) {
    throw bad();
  }
  // Catches a day such as 2023-02-30, which passes the 1 to 31 range check but is not a real date.
  if (!IsValidDate(y, m, d)) throw bad();
  return {y, m, d};
}

CivilDate ParseStationTableDate(std::string_view text, std::string_view what) {
  const CivilDate d = ParseIsoDate(text, what);
  if (d.year < kFirstStationYear || d.year > kLastStationYear) {
    throw UsageError(std::string(what) + ": " + std::string(text) + " is outside the station tables, which cover " +
                     std::to_string(kFirstStationYear) + "-01-01 to " + std::to_string(kLastStationYear) + "-12-31");
  }
  return d;
}

void ParseClockTime(std::string_view text, LocalDateTime& into) {
  const auto colon = text.find(':');
  // The colon must be at position 1 or 2, with exactly two characters after it: "9:05" and "09:05"
  // pass, while "905" and "9:5" fail.
  if (colon == std::string_view::npos || colon == 0 || colon > 2 || text.size() != colon + 3) {
    throw UsageError("--time: expected a clock time HH:MM, got " + QuotedForMessage(text));
  }
  into.hour = ParseIntInRange(text.substr(0, colon), 0, 23, "--time (hour 0-23)");
  into.minute = ParseIntInRange(text.substr(colon + 1), 0, 59, "--time (minute 0-59)");
}

}  // namespace rizu::cli
