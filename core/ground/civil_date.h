#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace rizu {

// A calendar date of the proleptic Gregorian calendar.
struct CivilDate {
  int year = 0;
  int month = 0;  // 1-12
  int day = 0;    // 1-31
  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// A calendar date with a clock time to the minute, as typed or as tabled.
struct LocalDateTime {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

// The rules below are constexpr so that fixed tables of dates can be read
// and checked when they are compiled.

// Gregorian leap-year rule.
constexpr bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Number of days of a month (1-12) in a year; 0 for a month outside 1-12.
constexpr int DaysInMonth(int year, int month) {
  constexpr int kDays[12]{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  if (month == 2 && IsLeapYear(year)) return 29;
  return kDays[month - 1];
}

// Whether year, month and day name a real calendar day.
constexpr bool IsValidDate(int year, int month, int day) { return day >= 1 && day <= DaysInMonth(year, month); }

// Whether hour and minute name a clock time, 00:00 to 23:59.
constexpr bool IsValidClockTime(int hour, int minute) { return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59; }

// Whether a date-time names a real calendar day and clock time.
constexpr bool IsValidDateTime(const LocalDateTime& t) {
  return IsValidDate(t.year, t.month, t.day) && IsValidClockTime(t.hour, t.minute);
}

// Serial day number of a civil date (Howard Hinnant's days_from_civil,
// valid for every year of int).
// Given:    a valid Gregorian date
// Returns:  days since 1970-01-01 (negative before it)
constexpr std::int64_t DaysFromCivil(int year, int month, int day) {
  const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t mp = (month + 9) % 12;
  const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// Inverse of DaysFromCivil.
CivilDate CivilFromDays(std::int64_t days);

// Moves a local date-time by a signed number of minutes, with full calendar
// carry across midnight, month and year ends.
LocalDateTime AddMinutes(const LocalDateTime& t, std::int64_t minutes);

// A date or date-time written as "2027-02-09" or "2027-02-09 14:21": the
// year with at least four digits, the other fields with two, as printf's
// "%04d-%02d-%02d %02d:%02d" writes them. Held in place, without allocating.
class IsoDateText {
 public:
  explicit IsoDateText(const CivilDate& date);
  explicit IsoDateText(const LocalDateTime& moment);
  std::string_view View() const { return {text_, size_}; }
  std::string String() const { return std::string(View()); }

 private:
  void Append(int value, int width);
  char text_[64];  // five fields of int at most, with their separators
  std::size_t size_ = 0;
};

// English month name, 1 = "January"; empty for a month outside 1-12.
const char* MonthName(int month);

// Source of today's date. The desktop program reads the system clock; tests
// and the command-line tool's --today option set a fixed date.
using TodayClock = std::function<CivilDate()>;
CivilDate SystemToday();

}  // namespace rizu
