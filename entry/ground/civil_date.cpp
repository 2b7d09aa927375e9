/*
 * Does Gregorian calendar arithmetic: validity checks, conversion between civil dates and a serial
 * day count from 1970-01-01, minute arithmetic through that count, month names and the local date.
 * AddMinutes goes through DaysFromCivil and then CivilFromDays, so its input date must be valid.
 */
#include "entry/ground/civil_date.h"

#include <array>
#include <chrono>
#include <ctime>

namespace rizu {

bool IsLeapYear(int year) {
  // 1900 is not a leap year, while 2000 and 2024 are.
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Returning 0 lets IsValidDate reject a bad month, because no day from 1 up is at most 0.
  if (month < 1 || month > 12) return 0;
  if (month == 2 && IsLeapYear(year)) return 29;
  return kDays[static_cast<std::size_t>(month - 1)];
}

bool IsValidDate(int year, int month, int day) {
  return day >= 1 && day <= DaysInMonth(year, month);
}

bool IsValidClockTime(int hour, int minute) { return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59; }

bool IsValidDateTime(const LocalDateTime& t) {
  return IsValidDate(t.year, t.month, t.day) && IsValidClockTime(t.hour, t.minute);
}

// Howard Hinnant's days_from_civil, valid for every year of int.
std::int64_t DaysFromCivil(int year, int month, int day) {
  // Years run from March, so January and February count to the year before and the leap day falls
  // last. For 1970-01-01: y 1969, era 4, yoe 369, doy 306, doe 135080, and 584388 + 135080 -
  // 719468 = 0.
  const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
  // Floor division, so year -1 falls in era -1 rather than era 0.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t mp = (month + 9) % 12;
  const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

CivilDate CivilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  // Leap days inside the 400-year era are removed before dividing by 365.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
  // A month counted from March is turned back into 1-12 counted from January.
  const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
  const std::int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
  return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

LocalDateTime AddMinutes(const LocalDateTime& t, std::int64_t minutes) {
  const std::int64_t total = DaysFromCivil(t.year, t.month, t.day) * 1440 + t.hour * 60 + t.minute + minutes;
  // Division truncates toward zero, so a negative total leaves a negative remainder. A total of -1
  // gives days 0 and rest -1, which becomes 1439 and day -1: 1969-12-31 at 23:59.
  std::int64_t days = total / 1440;
  std::int64_t rest = total % 1440;
  if (rest < 0) {
    rest += 1440;
    days -= 1;
  }
  const CivilDate d = CivilFromDays(days);
  return {d.year, d.month, d.day, static_cast<int>(rest / 60), static_cast<int>(rest % 60)};
}

const char* MonthName(int month) {
  static constexpr std::array<const char*, 12> kNames{"January", "February", "March",     "April",
                                                       "May",     "June",     "July",      "August",
                                                       "September", "October", "November", "December"};
  if (month < 1 || month > 12) return "";
  return kNames[static_cast<std::size_t>(month - 1)];
}

CivilDate SystemToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // localtime_r is POSIX and uses the local time zone.
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace rizu
