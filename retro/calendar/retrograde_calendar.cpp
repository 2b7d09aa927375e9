#include "retro/calendar/retrograde_calendar.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "retro/station_row.h"

namespace rizu {
namespace {

std::int64_t DayOf(const CivilDate& d) { return DaysFromCivil(d.year, d.month, d.day); }

void RequireDate(const CivilDate& d) {
  if (!IsValidDate(d.year, d.month, d.day)) {
    throw std::invalid_argument(std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day) +
                                " is not a calendar day");
  }
}

// Makes sure the retrograde test has read the planet's table, then reads
// period i from the rows it holds.
RetrogradePeriod PeriodOf(std::size_t slot, std::size_t i, const Retrogrades& state) {
  const StationTable& table = state.Tables[slot];
  return {i, ParseStationRow(table.RetrogradeStations[i]), ParseStationRow(table.DirectStations[i])};
}

// Fills the periods that share a day with [first, last]. The lists of
// station days are in time order and periods never overlap, so the direct
// days are sorted as well.
void FillWindow(std::size_t slot, std::int64_t first, std::int64_t last, const Retrogrades& state,
                PlanetCalendar& row) {
  const std::vector<std::int32_t>& retrograde = state.RetrogradeDays[slot];
  const std::vector<std::int32_t>& direct = state.DirectDays[slot];
  auto i = static_cast<std::size_t>(std::lower_bound(direct.begin(), direct.end(), first,
                                                     [](std::int32_t d, std::int64_t f) { return d < f; }) -
                                    direct.begin());
  for (; i < retrograde.size() && retrograde[i] <= last; ++i) row.periods.push_back(PeriodOf(slot, i, state));
}

RetrogradeCalendar Build(const CivilDate& from, const CivilDate& to, const std::optional<CivilDate>& birth,
                         Retrogrades& state) {
  RetrogradeCalendar calendar;
  calendar.birth = birth;
  calendar.from = from;
  calendar.to = to;
  const std::int64_t first = DayOf(from);
  const std::int64_t last = DayOf(to);
  for (std::size_t slot = 0; slot < kPlanetCount; ++slot) {
    PlanetCalendar& row = calendar.planets[slot];
    if (!birth) {
      IsRetrogradeOnDay(slot, first, state);  // reads the planet's table
      FillWindow(slot, first, last, state, row);
      continue;
    }
    const std::int64_t day = DayOf(*birth);
    row.retrograde = IsRetrogradeOnDay(slot, day, state);
    FillWindow(slot, first, last, state, row);
    const std::vector<std::int32_t>& retrograde = state.RetrogradeDays[slot];
    const std::vector<std::int32_t>& direct = state.DirectDays[slot];
    // First period starting on or after the birth date.
    const auto next = static_cast<std::size_t>(
        std::lower_bound(retrograde.begin(), retrograde.end(), day,
                         [](std::int32_t r, std::int64_t d) { return r < d; }) -
        retrograde.begin());
    if (row.retrograde) {
      row.during = PeriodOf(slot, next - 1, state);
      continue;
    }
    // Last period ending on or before the birth date.
    const auto ended = static_cast<std::size_t>(
        std::upper_bound(direct.begin(), direct.end(), day, [](std::int64_t d, std::int32_t e) { return d < e; }) -
        direct.begin());
    if (ended > 0) row.before = PeriodOf(slot, ended - 1, state);
    if (next < retrograde.size()) row.after = PeriodOf(slot, next, state);
  }
  return calendar;
}

std::int64_t MinuteOf(const LocalDateTime& t) {
  return DaysFromCivil(t.year, t.month, t.day) * 1440 + t.hour * 60 + t.minute;
}

std::string PeriodWords(const RetrogradePeriod& p) {
  return "retrograde from " + FormatStationMoment(p.retrograde) + " UT to " + FormatStationMoment(p.direct) + " UT";
}

}  // namespace

bool WithinStationTables(const CivilDate& date) {
  const std::int64_t day = DayOf(date);
  return day >= DayOf(kTablesFirstDay) && day <= DayOf(kTablesLastDay);
}

CivilDate AddMonths(const CivilDate& date, int months) {
  const int index = date.year * 12 + (date.month - 1) + months;
  const int year = index >= 0 ? index / 12 : (index - 11) / 12;
  const int month = index - year * 12 + 1;
  return {year, month, std::min(date.day, DaysInMonth(year, month))};
}

RetrogradeCalendar BirthCalendar(const CivilDate& birth, Retrogrades& state, int months) {
  RequireDate(birth);
  return Build(AddMonths(birth, -months), AddMonths(birth, months), birth, state);
}

RetrogradeCalendar RangeCalendar(const CivilDate& from, const CivilDate& to, Retrogrades& state) {
  RequireDate(from);
  RequireDate(to);
  if (DayOf(from) > DayOf(to)) throw std::invalid_argument(FormatCalendarDate(from) + " is after " + FormatCalendarDate(to));
  return Build(from, to, std::nullopt, state);
}

std::string FormatStationMoment(const LocalDateTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", t.year, t.month, t.day, t.hour, t.minute);
  return text;
}

std::string FormatCalendarDate(const CivilDate& d) {
  char text[24];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
  return text;
}

int PeriodDays(const RetrogradePeriod& period) {
  const std::int64_t minutes = MinuteOf(period.direct) - MinuteOf(period.retrograde);
  return static_cast<int>((minutes + 720) / 1440);
}

std::string CalendarText(const RetrogradeCalendar& calendar) {
  std::string out;
  for (std::size_t slot = 0; slot < kPlanetCount; ++slot) {
    for (const RetrogradePeriod& p : calendar.planets[slot].periods) {
      out.append(kPlanetNames[slot]).append(std::max<std::size_t>(2, 9 - kPlanetNames[slot].size()), ' ');
      out += "retrograde " + FormatStationMoment(p.retrograde) + " UT  direct " + FormatStationMoment(p.direct) +
             " UT  " + std::to_string(PeriodDays(p)) + " days\n";
    }
  }
  return out;
}

std::string CalendarDescription(const RetrogradeCalendar& calendar) {
  std::string out;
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
  if (!other.empty()) out += " Not retrograde: " + other + ".";
  return out;
}

}  // namespace rizu
