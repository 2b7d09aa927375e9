/*
 * Parsers for the text forms of option and batch values, each throwing UsageError with `what` in
 * the message. Where a text can be read more than one way, the order of tries decides. A month is
 * tried by name before number. A zone is tried by exact row text, then slot number, then
 * case-blind name or abbreviation. Dates, clock times and decimal degrees check their shape before
 * their ranges.
 */
#include "cli/value_forms.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <vector>

#include "cli/cli_support.h"
#include "core/ground/message_text.h"
#include "core/record/zone_row_fields.h"

namespace rizu::cli {
namespace {

constexpr int kMonths = 12;
constexpr std::size_t kShortMonthName = 3;

}  // namespace

// Passing both ranges to std::equal makes texts of different lengths unequal.
bool SameLetters(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

int ParseMonthPosition(std::string_view text, std::string_view what) {
  for (int m = 1; m <= kMonths; ++m) {
    const std::string_view name = MonthName(m);
    // The full name or its three-letter start matches: "Oct" and "october" do, "Octo" does not.
    if (SameLetters(text, name) || SameLetters(text, name.substr(0, kShortMonthName))) return m - 1;
  }
  // Only text starting with a digit is read as a number, so "+3" gets the month message.
  if (!text.empty() && std::isdigit(static_cast<unsigned char>(text.front())) != 0) {
    return ParseIntInRange(text, 1, kMonths, what) - 1;
  }
  throw UsageError(std::string(what) + ": expected a month name (October, Oct) or 1-12, got " + QuotedForMessage(text));
}

int ParseZoneSlot(std::string_view text, const TimeZoneTable& zones, std::string_view what) {
  // The exact, case-sensitive row text is tried before the slot number.
  for (int slot = 0; slot < kZoneRowsUsed; ++slot) {
    if (zones.ZoneRowText[static_cast<std::size_t>(slot)] == text) return slot;
  }
  if (!text.empty() && std::isdigit(static_cast<unsigned char>(text.front())) != 0) {
    return ParseIntInRange(text, 0, kZoneRowsUsed - 1, what);
  }
  // Every row whose name or abbreviation matches is collected: one match is the answer, and none
  // or several throw, several listing each slot with its row text.
  std::vector<int> named;
  for (int slot = 0; slot < kZoneRowsUsed; ++slot) {
    if (SameLetters(text, ZoneRowName(zones, slot)) || SameLetters(text, ZoneRowAbbreviation(zones, slot))) {
      named.push_back(slot);
    }
  }
  if (named.size() == 1) return named.front();
  if (named.empty()) {
    throw UsageError(std::string(what) + ": expected a slot 0-70, a row text, a zone name or an abbreviation " +
                     "(see `zones`), got " + QuotedForMessage(text));
  }
  std::string rows;
  for (const int slot : named) {
    rows += "\n  " + std::to_string(slot) + "  " + zones.ZoneRowText[static_cast<std::size_t>(slot)];
  }
  throw UsageError(std::string(what) + ": " + QuotedForMessage(text) +
                   " names more than one row; give the slot or the row text of one of them:" + rows);
}

CivilDate ParseDateFields(std::string_view text, int firstYear, int lastYear, std::string_view what) {
  // The shape is checked before any number: "1984-1-07" has nine characters and is refused.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
    throw UsageError(std::string(what) + ": expected a date YYYY-MM-DD, got " + QuotedForMessage(text));
  }
  const std::string years = std::string(what) + " (year " + std::to_string(firstYear) + "-" +
                            std::to_string(lastYear) + ")";
  CivilDate d;
  d.year = ParseIntInRange(text.substr(0, 4), firstYear, lastYear, years);
  d.month = ParseIntInRange(text.substr(5, 2), 1, kMonths, std::string(what) + " (month 01-12)");
  d.day = ParseIntInRange(text.substr(8, 2), 1, 31, std::string(what) + " (day 01-31)");
  return d;
}

ClockTime ParseClockTime(std::string_view text, std::string_view what) {
  const auto colon = text.find(':');
  // The colon must sit at index 1 or 2 with exactly two characters after it: "7:05" and "07:05"
  // pass, "07:5" and "123:45" do not.
  if (colon == std::string_view::npos || colon == 0 || colon > 2 || text.size() != colon + 3) {
    throw UsageError(std::string(what) + ": expected a clock time HH:MM, got " + QuotedForMessage(text));
  }
  return {ParseIntInRange(text.substr(0, colon), 0, 23, std::string(what) + " (hour 0-23)"),
          ParseIntInRange(text.substr(colon + 1), 0, 59, std::string(what) + " (minute 0-59)")};
}

DegreesMinutes ParseDecimalDegrees(std::string_view text, double limit, std::string_view what) {
  const auto bad = [&] {
    return UsageError(std::string(what) + ": expected signed decimal degrees within " +
                      std::to_string(static_cast<int>(limit)) + " (such as 41.85 or -87.65), got " +
                      QuotedForMessage(text));
  };
  std::string_view digits = text;
  // A leading '+' is stripped because std::from_chars does not take one; "+-5" is refused
  // outright.
  if (!digits.empty() && digits.front() == '+') {
    digits.remove_prefix(1);
    if (!digits.empty() && digits.front() == '-') throw bad();
  }
  // Plain decimals only: no exponent, no "inf" or "nan", no blanks.
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '-';
      })) {
    throw bad();
  }
  double value = 0.0;
  // A '-' anywhere passes the character filter, but from_chars must consume every character, so
  // "1-2" is refused.
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Values beyond the limit fail: 90.5 as a latitude is refused, while -180 as a longitude passes.
  if (ec != std::errc() || end != digits.data() + digits.size() || !(std::fabs(value) <= limit)) throw bad();
  return ToDegreesMinutes(value);
}

bool ParseYesNo(std::string_view text, std::string_view what) {
  // Each form matches case-blind, so "YES" and "True" are yes.
  for (const char* yes : {"1", "yes", "true"}) {
    if (SameLetters(text, yes)) return true;
  }
  for (const char* no : {"0", "no", "false"}) {
    if (SameLetters(text, no)) return false;
  }
  throw UsageError(std::string(what) + ": expected 1, yes, true or 0, no, false, got " + QuotedForMessage(text));
}

}  // namespace rizu::cli
