#include "core/calendar/retrograde_calendar.h"

#include <algorithm>
#include <functional>
#include <span>
#include <stdexcept>

#include "core/retro/retrogrades.h"
#include "core/retro/station_data.h"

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
  return {i, rows.RetrogradeMoments[i], rows.DirectMoments[i]};
}

// Fills the periods that share a day with [first, last], from period
// `from` on, which is the first of them. The station days are in time order
// and periods never overlap, so the direct days are sorted as well.
void FillWindow(const PlanetStationRows& rows, std::size_t from, std::int64_t last, PlanetCalendar& row) {
  for (std::size_t i = from; i < rows.RetrogradeDays.size() && rows.RetrogradeDays[i] <= last; ++i) {
    row.periods.push_back(PeriodOf(rows, i));
  }
}

// The planet's row around a birth on `day`, inside the window [first, last].
// One search finds `next`, the first period starting on or after the day;
// everything else lies a step or two from it.
void FillBirthRow(const PlanetStationRows& rows, std::int64_t day, std::int64_t first, std::int64_t last,
                  PlanetCalendar& row) {
  const std::span<const std::int32_t> starts = rows.RetrogradeDays;
  const std::span<const std::int32_t> ends = rows.DirectDays;
  const auto next =
      static_cast<std::size_t>(std::lower_bound(starts.begin(), starts.end(), day, std::less<>{}) - starts.begin());
  // The window holds the day, and period `next` ends after it, so the first
  // period sharing a day with the window is `next` or one before it.
  std::size_t from = next;
  while (from > 0 && ends[from - 1] >= first) --from;
  FillWindow(rows, from, last, row);
  // Only the last period starting before the day can hold it.
  if (next > 0 && day < ends[next - 1]) {
    row.retrograde = true;
    row.during = PeriodOf(rows, next - 1);
    return;
  }
  // Every period before `next` ended on or before the day; of the others,
  // only one that starts and ends on the day itself has too.
  std::size_t ended = next;
  while (ended < ends.size() && ends[ended] <= day) ++ended;
  if (ended > 0) row.before = PeriodOf(rows, ended - 1);
  if (next < starts.size()) row.after = PeriodOf(rows, next);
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
    if (birth) {
      FillBirthRow(rows, DayOf(*birth), first, last, row);
    } else {
      const auto firstPeriod = static_cast<std::size_t>(
          std::lower_bound(rows.DirectDays.begin(), rows.DirectDays.end(), first, std::less<>{}) -
          rows.DirectDays.begin());
      FillWindow(rows, firstPeriod, last, row);
    }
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

RetrogradeCalendar BirthCalendar(const CivilDate& birth, int months) {
  RequireDate(birth);
  return Build(AddMonths(birth, -months), AddMonths(birth, months), birth);
}

RetrogradeCalendar RangeCalendar(const CivilDate& from, const CivilDate& to) {
  RequireDate(from);
  RequireDate(to);
  if (DayOf(from) > DayOf(to)) throw std::invalid_argument(FormatCalendarDate(from) + " is after " + FormatCalendarDate(to));
  return Build(from, to, std::nullopt);
}

std::string FormatStationMoment(const LocalDateTime& t) { return IsoDateText(t).String(); }

std::string FormatCalendarDate(const CivilDate& d) { return IsoDateText(d).String(); }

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
             " UT  " + std::to_string(PeriodDays(p)) + " days";
      if (calendar.planets[slot].during == p) out += "  holds the birth";
      out += "\n";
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
