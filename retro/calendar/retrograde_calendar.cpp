/*
 * Builds retrograde calendars from each planet's fixed station tables. For a window of dates it
 * finds the periods that touch the window, and for a birth date it finds the period holding that
 * date or the nearest periods on either side. BirthCalendar and RangeCalendar check their dates
 * and then call Build, which fills one PlanetCalendar per slot. CalendarText and
 * CalendarDescription render a finished calendar as aligned lines or as sentences. Dates become
 * day counts and moments become minute counts, so every comparison is an integer comparison.
 */
#include "retro/calendar/retrograde_calendar.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "retro/retrogrades.h"
#include "retro/station_data.h"

namespace rizu {
namespace {

std::int64_t DayOf(const CivilDate& d) { return DaysFromCivil(d.year, d.month, d.day); }

void RequireDate(const CivilDate& d) {
  if (!IsValidDate(d.year, d.month, d.day)) {
    throw std::invalid_argument(std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day) +
                                " is not a calendar day");
  }
}

RetrogradePeriod PeriodOf(const PlanetStationRows& rows, std::size_t i) {
  // Index i names one period: the retrograde row and the direct row at the same index.
  return {i, rows.RetrogradeMoments[i].moment, rows.DirectMoments[i].moment};
}

// Fills the periods that share a day with [first, last]. The station days
// are in time order and periods never overlap, so the direct days are
// sorted as well.
void FillWindow(const PlanetStationRows& rows, std::int64_t first, std::int64_t last, PlanetCalendar& row) {
  // lower_bound on the direct days skips every period that ends before the window. With a window
  // of days 100 to 200, a period from 80 to 110 is kept because 110 >= 100.
  auto i = static_cast<std::size_t>(
      std::ranges::lower_bound(rows.DirectMoments, first, std::less<>{}, &StationMoment::day) -
      rows.DirectMoments.begin());
  // The loop stops at the first period starting after last, so a period from 190 to 215 is kept
  // and one starting on day 201 ends the loop.
  for (; i < rows.RetrogradeMoments.size() && rows.RetrogradeMoments[i].day <= last; ++i) {
    row.periods.push_back(PeriodOf(rows, i));
  }
}

RetrogradeCalendar Build(const CivilDate& from, const CivilDate& to, const std::optional<CivilDate>& birth) {
  RetrogradeCalendar calendar;
  calendar.birth = birth;
  calendar.from = from;
  calendar.to = to;
  const std::int64_t first = DayOf(from);
  const std::int64_t last = DayOf(to);
  for (std::size_t slot = 0; slot < kPlanetCount; ++slot) {
    PlanetCalendar& row = calendar.planets[slot];
    const PlanetStationRows& rows = StationRowsOf(slot);
    FillWindow(rows, first, last, row);
    // A range calendar has no birth, so only the window is filled.
    if (!birth) continue;
    const std::int64_t day = DayOf(*birth);
    // A period that holds the birth day sets during and leaves before and after empty.
    if (const std::optional<std::size_t> during = PeriodHoldingDay(slot, day)) {
      row.retrograde = true;
      row.during = PeriodOf(rows, *during);
      continue;
    }
    // Last period ending on or before the birth date, and the first starting
    // on or after it.
    const auto ended = static_cast<std::size_t>(
        std::ranges::upper_bound(rows.DirectMoments, day, std::less<>{}, &StationMoment::day) -
        rows.DirectMoments.begin());
    const auto next = static_cast<std::size_t>(
        std::ranges::lower_bound(rows.RetrogradeMoments, day, std::less<>{}, &StationMoment::day) -
        rows.RetrogradeMoments.begin());
    // ended counts the periods whose direct day is on or before the birth day. When it is 0, the
    // birth comes before every period in the table and before stays empty.
    if (ended > 0) row.before = PeriodOf(rows, ended - 1);
    // When no period starts on or after the birth day, after stays empty.
    if (next < rows.RetrogradeMoments.size()) row.after = PeriodOf(rows, next);
  }
  return calendar;
}

std::int64_t MinuteOf(const LocalDateTime& t) {
  // Counts minutes from the DaysFromCivil epoch, 1440 minutes to a day.
  return DaysFromCivil(t.year, t.month, t.day) * 1440 + t.hour * 60 + t.minute;
}

std::string PeriodWords(const RetrogradePeriod& p) {
  return "retrograde from " + FormatStationMoment(p.retrograde) + " UT to " + FormatStationMoment(p.direct) + " UT";
}

}  // namespace

// Both ends are inclusive.
bool WithinStationTables(const CivilDate& date) {
  const std::int64_t day = DayOf(date);
  return day >= DayOf(kTablesFirstDay) && day <= DayOf(kTablesLastDay);
}

CivilDate AddMonths(const CivilDate& date, int months) {
  // Counts months from year 0 so that any number of months can be added in one step. The division
  // rounds down for negative indexes: index -1 gives year -1 and month 12.
  const int index = date.year * 12 + (date.month - 1) + months;
  const int year = index >= 0 ? index / 12 : (index - 11) / 12;
  const int month = index - year * 12 + 1;
  // The day is capped at the month's length: 2024-03-31 minus one month gives 2024-02-29.
  return {year, month, std::min(date.day, DaysInMonth(year, month))};
}

RetrogradeCalendar BirthCalendar(const CivilDate& birth, int months) {
  RequireDate(birth);
  // The window runs the given number of months on each side of the birth date.
  return Build(AddMonths(birth, -months), AddMonths(birth, months), birth);
}

RetrogradeCalendar RangeCalendar(const CivilDate& from, const CivilDate& to) {
  RequireDate(from);
  RequireDate(to);
  // A window of a single day, with from equal to to, is allowed.
  if (DayOf(from) > DayOf(to)) throw std::invalid_argument(FormatCalendarDate(from) + " is after " + FormatCalendarDate(to));
  return Build(from, to, std::nullopt);
}

std::string FormatStationMoment(const LocalDateTime& t) { return IsoDateText(t).String(); }

std::string FormatCalendarDate(const CivilDate& d) { return IsoDateText(d).String(); }

int PeriodDays(const RetrogradePeriod& period) {
  const std::int64_t minutes = MinuteOf(period.direct) - MinuteOf(period.retrograde);
  // Rounds to the nearest whole day, with exactly half a day rounding up: 20 days 11 h 59 min
  // gives 20, and 20 days 12 h gives 21.
  return static_cast<int>((minutes + 720) / 1440);
}

std::string CalendarText(const RetrogradeCalendar& calendar) {
  std::string out;
  for (std::size_t slot = 0; slot < kPlanetCount; ++slot) {
    for (const RetrogradePeriod& p : calendar.planets[slot].periods) {
      // Pads each name so its text starts at column 9, with at least two spaces. Mars (4 letters)
      // gets 5 spaces, and a name of 7 or 8 letters gets 2.
      out.append(kPlanetNames[slot]).append(std::max<std::size_t>(2, 9 - kPlanetNames[slot].size()), ' ');
      out += "retrograde " + FormatStationMoment(p.retrograde) + " UT  direct " + FormatStationMoment(p.direct) +
             " UT  " + std::to_string(PeriodDays(p)) + " days\n";
    }
  }
  return out;
}

std::string CalendarDescription(const RetrogradeCalendar& calendar) {
  std::string out;
  // A range calendar lists every planet in slot order and writes "none" for a planet with no
  // period in the window.
  if (!calendar.birth) {
    out = "Retrograde periods from " + FormatCalendarDate(calendar.from) + " to " + FormatCalendarDate(calendar.to) + ".";
    for (std::size_t slot = 0; slot < kPlanetCount; ++slot) {
      const std::vector<RetrogradePeriod>& periods = calendar.planets[slot].periods;
      out.append(" ").append(kPlanetNames[slot]).append(": ");
      if (periods.empty()) out += "none";
      for (std::size_t i = 0; i < periods.size(); ++i) out += (i > 0 ? "; " : "") + PeriodWords(periods[i]);
      out += ".";
    }
    return out;
  }
  // For a birth calendar, retro collects the planets retrograde on that date and other collects
  // the rest, each with its last and next periods when they exist.
  std::string retro, other;
  for (std::size_t slot = 0; slot < kPlanetCount; ++slot) {
    const PlanetCalendar& row = calendar.planets[slot];
    const std::string name(kPlanetNames[slot]);
    if (row.during) {
      retro += (retro.empty() ? "" : "; ") + name + ", " + PeriodWords(*row.during);
      continue;
    }
    other += (other.empty() ? "" : "; ") + name;
    if (row.before) other += ", last " + PeriodWords(*row.before);
    if (row.after) other += ", next " + PeriodWords(*row.after);
  }
  out = "Birth date " + FormatCalendarDate(*calendar.birth) + ". ";
  out += retro.empty() ? "No planet was retrograde on that date." : "Retrograde on that date: " + retro + ".";
  // The "Not retrograde" sentence is left out when every planet was retrograde.
  if (!other.empty()) out += " Not retrograde: " + other + ".";
  return out;
}

}  // namespace rizu
