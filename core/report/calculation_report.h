#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calendar/retrograde_calendar.h"
#include "core/command/calculate_command.h"
#include "core/ground/civil_date.h"
#include "core/ground/planet_names.h"
#include "core/reading/run_recorder.h"
#include "core/record/birth_record.h"
#include "core/report/report_sink.h"

namespace rizu {

// The report of one calculation, the same for every front end: which
// members, in which order, from which values of the calculation state,
// written into a sink (see report_sink.h).

// The birth record as entered, field by field.
template <class Sink>
void WriteBirthRecord(Sink& sink, const BirthRecord& r) {
  sink.BeginObject();
  ReportMember(sink, "Name", r.Name);
  ReportMember(sink, "Month", r.Month);
  ReportMember(sink, "Day", r.Day);
  ReportMember(sink, "Year", r.Year);
  ReportMember(sink, "Hour", r.Hour);
  ReportMember(sink, "Minute", r.Minute);
  ReportMember(sink, "ZoneHours", r.ZoneHours);
  ReportMember(sink, "ZoneMinutes", r.ZoneMinutes);
  ReportMember(sink, "ZoneHourText", r.ZoneHourText);
  ReportMember(sink, "ZoneMinuteText", r.ZoneMinuteText);
  ReportMember(sink, "LonDegrees", r.LonDegrees);
  ReportMember(sink, "LonMinutes", r.LonMinutes);
  ReportMember(sink, "LatDegrees", r.LatDegrees);
  ReportMember(sink, "LatMinutes", r.LatMinutes);
  ReportMember(sink, "EastSelected", r.EastSelected);
  ReportMember(sink, "NorthSelected", r.NorthSelected);
  ReportMember(sink, "DaylightSaving", r.DaylightSaving);
  ReportMember(sink, "City", r.City);
  ReportMember(sink, "State", r.State);
  ReportMember(sink, "Country", r.Country);
  sink.EndObject();
}

// Mercury first; true for a retrograde planet.
template <class Sink>
void WriteRetroFlags(Sink& sink, const RizuZidiZorivuvav& reading) {
  sink.BeginArray();
  for (ReadingSlot k = 0; k < kReadingPlanetCount; ++k) sink.Bool(reading.RetroFlags[k] != kDirectFlag);
  sink.EndArray();
}

// The reading as a sink received it: "text", all of it, and "runs", each
// run's text with its bold, underline and colour, in order.
template <class Sink>
void WriteReadingRuns(Sink& sink, const std::vector<ReadingRun>& runs) {
  std::string text;
  for (const ReadingRun& run : runs) text += run.text;
  sink.BeginObject();
  ReportMember(sink, "text", text);
  sink.Key("runs");
  sink.BeginArray();
  for (const ReadingRun& run : runs) {
    sink.BeginObject();
    ReportMember(sink, "text", run.text);
    ReportMember(sink, "bold", run.bold);
    ReportMember(sink, "underline", run.underline);
    ReportMember(sink, "color", ColorHex(run.color));
    sink.EndObject();
  }
  sink.EndArray();
  sink.EndObject();
}

// "StageFailures", the steps that failed as the run gave them, and
// "StageFailureReasons", one key per step where it first failed, with its
// latest reason; into the open object.
template <class Sink>
void WriteStageFailures(Sink& sink, const std::vector<std::string>& failedSteps,
                        const std::vector<StageFailure>& failures) {
  sink.Key("StageFailures");
  sink.BeginArray();
  for (const std::string& step : failedSteps) sink.String(step);
  sink.EndArray();
  sink.Key("StageFailureReasons");
  sink.BeginObject();
  for (auto f = failures.begin(); f != failures.end(); ++f) {
    const auto sameStep = [&](const StageFailure& other) { return other.step == f->step; };
    if (std::find_if(failures.begin(), f, sameStep) != f) continue;
    ReportMember(sink, f->step, std::find_if(failures.rbegin(), failures.rend(), sameStep)->reason);
  }
  sink.EndObject();
}

namespace report_detail {

template <class Sink, std::size_t N>
void WriteTexts(Sink& sink, std::string_view name, const std::array<std::string, N>& texts) {
  sink.Key(name);
  sink.BeginArray();
  for (const std::string& text : texts) sink.String(text);
  sink.EndArray();
}

}  // namespace report_detail

// The chart engine's values: time reduction, longitudes (null where not
// reached), ascendant and the chart table.
template <class Sink>
void WriteChart(Sink& sink, const PlanetPositionWestern& p) {
  sink.BeginObject();
  ReportMember(sink, "UniversalHours", p.UniversalHours);
  ReportMember(sink, "CenturiesT", p.CenturiesT);
  ReportMember(sink, "SiderealAngle", p.SiderealAngle);
  ReportMember(sink, "Obliquity", p.Obliquity);
  ReportMember(sink, "Ascendant", p.Ascendant);
  ReportMember(sink, "UtMoment", IsoDateText(p.UtMoment).View());
  ReportMember(sink, "DaysSinceJ2000", p.DaysSinceJ2000);
  sink.Key("PlanetLongitudes");
  sink.BeginArray();
  for (const std::optional<double>& l : p.PlanetLongitudes) {
    if (l) {
      sink.Double(*l);
    } else {
      sink.Null();
    }
  }
  sink.EndArray();
  ReportMember(sink, "MoonNodeDegrees", p.MoonNodeDegrees);
  report_detail::WriteTexts(sink, "PlanetTexts", p.PlanetTexts);
  ReportMember(sink, "NorthNodeText", p.NorthNodeText);
  ReportMember(sink, "SouthNodeText", p.SouthNodeText);
  ReportMember(sink, "AscendantText", p.AscendantText);
  report_detail::WriteTexts(sink, "ChartCells", p.ChartCells);
  sink.EndObject();
}

// The Moon derivations.
template <class Sink>
void WriteMoonChart(Sink& sink, const EphemerisWestern& e) {
  sink.BeginObject();
  ReportMember(sink, "MoonLongitude", e.MoonLongitude);
  ReportMember(sink, "TopoMoonLongitude", e.TopoMoonLongitude);
  ReportMember(sink, "MoonPositionText", e.MoonPositionText);
  ReportMember(sink, "MoonMansion", e.MoonMansion);
  ReportMember(sink, "BirthPeriods", e.BirthPeriods);
  ReportMember(sink, "NextPeriodStart", e.NextPeriodStart);
  ReportMember(sink, "TopoMoonPositionText", e.TopoMoonPositionText);
  ReportMember(sink, "TopoMoonMansion", e.TopoMoonMansion);
  ReportMember(sink, "TopoBirthPeriods", e.TopoBirthPeriods);
  ReportMember(sink, "TopoNextPeriodStart", e.TopoNextPeriodStart);
  ReportMember(sink, "PeriodOffsetText", e.PeriodOffsetText);
  ReportMember(sink, "CurrentPeriods", e.CurrentPeriods);
  ReportMember(sink, "TopoCurrentPeriods", e.TopoCurrentPeriods);
  ReportMember(sink, "MoonSignName", e.MoonSignName);
  sink.EndObject();
}

// One retrograde period: its station table entry, its two stations in
// universal time as "YYYY-MM-DD HH:MM", and its length in days.
template <class Sink>
void WriteRetrogradePeriod(Sink& sink, const RetrogradePeriod& p) {
  sink.BeginObject();
  ReportMember(sink, "Index", p.index);
  ReportMember(sink, "RetrogradeStation", IsoDateText(p.retrograde).View());
  ReportMember(sink, "DirectStation", IsoDateText(p.direct).View());
  ReportMember(sink, "Days", PeriodDays(p));
  sink.EndObject();
}

// Writes each period as WriteRetrogradePeriod does; a front end that keeps
// periods already written passes its own writer of the same shape.
struct PlainPeriods {
  template <class Sink>
  void operator()(Sink& sink, std::size_t /*slot*/, const RetrogradePeriod& p) const {
    WriteRetrogradePeriod(sink, p);
  }
};

// The calendar as one object: the window ("From", "To", and "Birth" for a
// birth), then under "Planets" one object per planet, Mercury first, with
// its "Periods" and, for a birth, the "Retrograde" flag with the period
// that holds the birth ("During") or the nearest ones ("Before", "After"),
// null where there is none. `writePeriod(sink, slot, period)` writes each
// period of the planet in `slot`.
template <class Sink, class WritePeriod = PlainPeriods>
void WriteCalendar(Sink& sink, const RetrogradeCalendar& calendar, const WritePeriod& writePeriod = {}) {
  const bool forBirth = calendar.birth.has_value();
  const auto optionalPeriod = [&](std::string_view name, std::size_t slot, const std::optional<RetrogradePeriod>& p) {
    sink.Key(name);
    if (p) {
      writePeriod(sink, slot, *p);
    } else {
      sink.Null();
    }
  };
  sink.BeginObject();
  ReportMember(sink, "From", IsoDateText(calendar.from).View());
  ReportMember(sink, "To", IsoDateText(calendar.to).View());
  if (forBirth) ReportMember(sink, "Birth", IsoDateText(*calendar.birth).View());
  sink.Key("Planets");
  sink.BeginObject();
  for (std::size_t slot = 0; slot < kPlanetCount; ++slot) {
    const PlanetCalendar& row = calendar.planets[slot];
    sink.Key(kPlanetNames[slot]);
    sink.BeginObject();
    if (forBirth) ReportMember(sink, "Retrograde", row.retrograde);
    sink.Key("Periods");
    sink.BeginArray();
    for (const RetrogradePeriod& p : row.periods) writePeriod(sink, slot, p);
    sink.EndArray();
    if (forBirth) {
      optionalPeriod("During", slot, row.during);
      optionalPeriod("Before", slot, row.before);
      optionalPeriod("After", slot, row.after);
    }
    sink.EndObject();
  }
  sink.EndObject();
  sink.EndObject();
}

// The calendar around the record's birth date as typed (local date), or
// nothing when that date is no calendar day.
std::optional<RetrogradeCalendar> BirthRecordCalendar(const BirthRecord& record);

// The members of a calculation's report, into the open object: BirthRecord,
// RetroFlags, Reading (written by `writeReading(sink)`), StageFailures,
// StageFailureReasons, Chart, MoonChart and Calendar (the record's
// calendar, null without one; its periods written by `writePeriod`).
template <class Sink, class WriteReading, class WritePeriod = PlainPeriods>
void WriteReportMembers(Sink& sink, const CalculateCommand& command, const std::vector<std::string>& failedSteps,
                        const std::optional<RetrogradeCalendar>& calendar, const WriteReading& writeReading,
                        const WritePeriod& writePeriod = {}) {
  sink.Key("BirthRecord");
  WriteBirthRecord(sink, command.Record());
  sink.Key("RetroFlags");
  WriteRetroFlags(sink, command.Reading());
  sink.Key("Reading");
  writeReading(sink);
  WriteStageFailures(sink, failedSteps, command.Failures());
  sink.Key("Chart");
  WriteChart(sink, command.PlanetPosition());
  sink.Key("MoonChart");
  WriteMoonChart(sink, command.Ephemeris());
  sink.Key("Calendar");
  if (calendar) {
    WriteCalendar(sink, *calendar, writePeriod);
  } else {
    sink.Null();
  }
}

}  // namespace rizu
