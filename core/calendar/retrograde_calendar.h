#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ground/civil_date.h"
#include "core/retro/station_table.h"

namespace rizu {

// One retrograde period as the station tables hold it.
struct RetrogradePeriod {
  std::size_t index = 0;     // entry of the planet's station table
  LocalDateTime retrograde;  // the station retrograde, universal time to the minute
  LocalDateTime direct;      // the station direct that ends the period, universal time
  friend bool operator==(const RetrogradePeriod&, const RetrogradePeriod&) = default;
};

// One planet's row of the calendar.
struct PlanetCalendar {
  // The periods that share at least one calendar day with the window, in
  // time order.
  std::vector<RetrogradePeriod> periods;
  // For a birth: whether the planet counts as retrograde for it, by the
  // retrograde test itself (the local birth date strictly between the two
  // station dates).
  bool retrograde = false;
  // For a retrograde planet, the period that holds the birth date.
  std::optional<RetrogradePeriod> during;
  // For a planet that is not: the last period that ended on or before the
  // birth date and the first that starts on or after it, anywhere in the
  // tables; absent past either end of the tables.
  std::optional<RetrogradePeriod> before;
  std::optional<RetrogradePeriod> after;
};

// The retrograde periods of the eight planets around a birth or over a range.
struct RetrogradeCalendar {
  std::optional<CivilDate> birth;  // the local birth date; absent for a plain range
  CivilDate from;                  // first day of the window
  CivilDate to;                    // last day of the window, included
  std::array<PlanetCalendar, kPlanetCount> planets;  // 0 Mercury to 7 Pluto
};

// The window around a birth reaches this many months to either side.
inline constexpr int kCalendarWindowMonths = 6;

// The days the station tables cover: every period whose retrograde station
// falls in these years is listed.
inline constexpr CivilDate kTablesFirstDay{kFirstStationYear, 1, 1};
inline constexpr CivilDate kTablesLastDay{kLastStationYear, 12, 31};

// Whether a date lies within kTablesFirstDay to kTablesLastDay.
bool WithinStationTables(const CivilDate& date);

// Moves a date by whole months; a day past the end of the target month
// becomes its last day (31 August + 6 months is 28 or 29 February).
CivilDate AddMonths(const CivilDate& date, int months);

// The calendar of a birth: the window runs `months` months either side of
// the local birth date. Throws std::invalid_argument when the date is no
// real calendar day.
RetrogradeCalendar BirthCalendar(const CivilDate& birth, int months = kCalendarWindowMonths);

// The calendar of a range of days, both included, without a birth. Throws
// std::invalid_argument when a date is no real calendar day or `from` is
// after `to`.
RetrogradeCalendar RangeCalendar(const CivilDate& from, const CivilDate& to);

// "2027-02-09 14:21": a station moment as the calendar writes it.
std::string FormatStationMoment(const LocalDateTime& moment);

// "2027-02-09".
std::string FormatCalendarDate(const CivilDate& date);

// Length of a period from station to station in days, rounded to the
// nearest whole day.
int PeriodDays(const RetrogradePeriod& period);

// Every period of the calendar, planet by planet, one a line:
// "Mercury  retrograde 2027-02-09 14:21 UT  direct 2027-03-03 07:10 UT  22 days";
// around a birth, the period that makes the planet retrograde for it ends
// "  holds the birth".
std::string CalendarText(const RetrogradeCalendar& calendar);

// The calendar in words, for readers that do not see the picture: for a
// birth, which planets were retrograde on its date and between which
// station dates, and for the others their nearest periods; for a range, the
// periods of each planet.
std::string CalendarDescription(const RetrogradeCalendar& calendar);

}  // namespace rizu
