#pragma once

#include <cstdint>
#include <functional>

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

// Gregorian leap-year rule.
bool IsLeapYear(int year);

// Number of days of a month (1-12) in a year; 0 for a month outside 1-12.
int DaysInMonth(int year, int month);

// Whether year, month and day name a real calendar day.
bool IsValidDate(int year, int month, int day);

// Whether hour and minute name a clock time, 00:00 to 23:59.
bool IsValidClockTime(int hour, int minute);

// Whether a date-time names a real calendar day and clock time.
bool IsValidDateTime(const LocalDateTime& t);

// Serial day number of a civil date.
// Given:    a valid Gregorian date
// Returns:  days since 1970-01-01 (negative before it)
std::int64_t DaysFromCivil(int year, int month, int day);

// Inverse of DaysFromCivil.
CivilDate CivilFromDays(std::int64_t days);

// Moves a local date-time by a signed number of minutes, with full calendar
// carry across midnight, month and year ends.
LocalDateTime AddMinutes(const LocalDateTime& t, std::int64_t minutes);

// English month name, 1 = "January"; empty for a month outside 1-12.
const char* MonthName(int month);

// Source of today's date. The desktop program reads the system clock; tests
// and the command-line tool's --today option set a fixed date.
using TodayClock = std::function<CivilDate()>;
CivilDate SystemToday();

}  // namespace rizu
