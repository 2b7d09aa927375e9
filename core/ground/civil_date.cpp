/*
 * Converts between Gregorian dates and a serial day count from 1970-01-01, and moves date-times by
 * minutes through that count. AddMinutes goes from date to minutes with DaysFromCivil and back
 * with CivilFromDays, so the two must stay exact inverses. IsoDateText writes fixed-width ISO text
 * into its own inline buffer.
 */
#include "core/ground/civil_date.h"

#include <array>

namespace rizu {

CivilDate CivilFromDays(std::int64_t z) {
  // Moving the epoch to 0000-03-01 puts each leap day at the end of a March-based year. An era is
  // a 400-year block of 146097 days, and subtracting 146096 before dividing floors a negative
  // count instead of truncating it.
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  // Years within the era (0-399) come from removing the leap days that a plain division by 365
  // would miscount.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
  // mp counts months from March, so 10 and 11 are January and February, which belong to the next
  // year in the line below. Day 0 gives z 719468, era 4, doe 135080, yoe 369, doy 306 and mp 10,
  // which is 1970-01-01.
  const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
  const std::int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
  return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

LocalDateTime AddMinutes(const LocalDateTime& t, std::int64_t minutes) {
  const std::int64_t total = DaysFromCivil(t.year, t.month, t.day) * 1440 + t.hour * 60 + t.minute + minutes;
  std::int64_t days = total / 1440;
  // Division truncates toward zero, so a negative total leaves a negative remainder. Borrowing a
  // day floors it: a total of -1 becomes day -1 at 23:59.
  std::int64_t rest = total % 1440;
  if (rest < 0) {
    rest += 1440;
    days -= 1;
  }
  const CivilDate d = CivilFromDays(days);
  return {d.year, d.month, d.day, static_cast<int>(rest / 60), static_cast<int>(rest % 60)};
}

void IsoDateText::Append(int value, int width) {
  if (value >= 0 && value < 100 && width == 2) {  // the common case, without division loops
    text_[size_++] = static_cast<char>('0' + value / 10);
    text_[size_++] = static_cast<char>('0' + value % 10);
    return;
  }
  char digits[16];
  const bool negative = value < 0;
  // The value is widened before it is negated, so the smallest int does not overflow.
  auto magnitude = negative ? -static_cast<long long>(value) : static_cast<long long>(value);
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude > 0);
  // The sign is written before the zero padding, so -5 at width 4 gives "-005".
  if (negative) text_[size_++] = '-';
  // printf's width counts the sign.
  for (int pad = width - n - (negative ? 1 : 0); pad > 0; --pad) text_[size_++] = '0';
  while (n > 0) text_[size_++] = digits[--n];
}

IsoDateText::IsoDateText(const CivilDate& date) {
  if (date.year >= 0 && date.year <= 9999) {
    // Years 0-9999 are written as two two-digit halves on the fast path. Any other year takes the
    // general path at width 4, so 12345 keeps five digits and -44 gives "-044".
    Append(date.year / 100, 2);
    Append(date.year % 100, 2);
  } else {
    Append(date.year, 4);
  }
  text_[size_++] = '-';
  Append(date.month, 2);
  text_[size_++] = '-';
  Append(date.day, 2);
}

IsoDateText::IsoDateText(const LocalDateTime& moment) : IsoDateText(CivilDate{moment.year, moment.month, moment.day}) {
  text_[size_++] = ' ';
  Append(moment.hour, 2);
  text_[size_++] = ':';
  Append(moment.minute, 2);
}

const char* MonthName(int month) {
  static constexpr std::array<const char*, 12> kNames{"January", "February", "March",     "April",
                                                       "May",     "June",     "July",      "August",
                                                       "September", "October", "November", "December"};
  if (month < 1 || month > 12) return "";
  return kNames[static_cast<std::size_t>(month - 1)];
}

}  // namespace rizu
