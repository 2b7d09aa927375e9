#include "web/reading_json.h"

#include <algorithm>
#include <optional>

#include "core/calendar/calendar_svg.h"
#include "core/calendar/retrograde_calendar.h"
#include "core/ground/civil_date.h"
#include "core/ground/planet_names.h"

namespace rizu::web {
namespace {

void WriteRecord(JsonOut& json, const BirthRecord& r) {
  json.BeginObject();
  json.Member("Name", r.Name);
  json.Member("Month", r.Month);
  json.Member("Day", r.Day);
  json.Member("Year", r.Year);
  json.Member("Hour", r.Hour);
  json.Member("Minute", r.Minute);
  json.Member("ZoneHours", r.ZoneHours);
  json.Member("ZoneMinutes", r.ZoneMinutes);
  json.Member("ZoneHourText", r.ZoneHourText);
  json.Member("ZoneMinuteText", r.ZoneMinuteText);
  json.Member("LonDegrees", r.LonDegrees);
  json.Member("LonMinutes", r.LonMinutes);
  json.Member("LatDegrees", r.LatDegrees);
  json.Member("LatMinutes", r.LatMinutes);
  json.Member("EastSelected", r.EastSelected);
  json.Member("NorthSelected", r.NorthSelected);
  json.Member("DaylightSaving", r.DaylightSaving);
  json.Member("City", r.City);
  json.Member("State", r.State);
  json.Member("Country", r.Country);
  json.EndObject();
}

void WriteReading(JsonOut& json, const std::vector<ReadingRun>& runs) {
  std::string text;
  for (const ReadingRun& run : runs) text += run.text;
  json.BeginObject();
  json.Member("text", text);
  json.Key("runs");
  json.BeginArray();
  for (const ReadingRun& run : runs) {
    json.BeginObject();
    json.Member("text", run.text);
    json.Member("bold", run.bold);
    json.Member("underline", run.underline);
    json.Member("color", ColorHex(run.color));
    json.EndObject();
  }
  json.EndArray();
  json.EndObject();
}

template <std::size_t N>
void WriteTexts(JsonOut& json, std::string_view name, const std::array<std::string, N>& texts) {
  json.Key(name);
  json.BeginArray();
  for (const std::string& text : texts) json.String(text);
  json.EndArray();
}

void WriteChart(JsonOut& json, const PlanetPositionWestern& p) {
  json.BeginObject();
  json.Member("UniversalHours", p.UniversalHours);
  json.Member("CenturiesT", p.CenturiesT);
  json.Member("SiderealAngle", p.SiderealAngle);
  json.Member("Obliquity", p.Obliquity);
  json.Member("Ascendant", p.Ascendant);
  json.Member("UtMoment", IsoDateText(p.UtMoment).View());
  json.Member("DaysSinceJ2000", p.DaysSinceJ2000);
  json.Key("PlanetLongitudes");
  json.BeginArray();
  for (const std::optional<double>& l : p.PlanetLongitudes) {
    if (l) {
      json.Double(*l);
    } else {
      json.Null();
    }
  }
  json.EndArray();
  json.Member("MoonNodeDegrees", p.MoonNodeDegrees);
  WriteTexts(json, "PlanetTexts", p.PlanetTexts);
  json.Member("NorthNodeText", p.NorthNodeText);
  json.Member("SouthNodeText", p.SouthNodeText);
  json.Member("AscendantText", p.AscendantText);
  WriteTexts(json, "ChartCells", p.ChartCells);
  json.EndObject();
}

void WriteMoonChart(JsonOut& json, const EphemerisWestern& e) {
  json.BeginObject();
  json.Member("MoonLongitude", e.MoonLongitude);
  json.Member("TopoMoonLongitude", e.TopoMoonLongitude);
  json.Member("MoonPositionText", e.MoonPositionText);
  json.Member("MoonMansion", e.MoonMansion);
  json.Member("BirthPeriods", e.BirthPeriods);
  json.Member("NextPeriodStart", e.NextPeriodStart);
  json.Member("TopoMoonPositionText", e.TopoMoonPositionText);
  json.Member("TopoMoonMansion", e.TopoMoonMansion);
  json.Member("TopoBirthPeriods", e.TopoBirthPeriods);
  json.Member("TopoNextPeriodStart", e.TopoNextPeriodStart);
  json.Member("PeriodOffsetText", e.PeriodOffsetText);
  json.Member("CurrentPeriods", e.CurrentPeriods);
  json.Member("TopoCurrentPeriods", e.TopoCurrentPeriods);
  json.Member("MoonSignName", e.MoonSignName);
  json.EndObject();
}

void WritePeriod(JsonOut& json, const std::optional<RetrogradePeriod>& p) {
  if (!p) {
    json.Null();
    return;
  }
  json.BeginObject();
  json.Member("Index", static_cast<long long>(p->index));
  json.Member("RetrogradeStation", IsoDateText(p->retrograde).View());
  json.Member("DirectStation", IsoDateText(p->direct).View());
  json.Member("Days", PeriodDays(*p));
  json.EndObject();
}

void WriteCalendar(JsonOut& json, const RetrogradeCalendar& calendar) {
  json.BeginObject();
  json.Member("From", IsoDateText(calendar.from).View());
  json.Member("To", IsoDateText(calendar.to).View());
  json.Member("Birth", IsoDateText(*calendar.birth).View());
  json.Key("Planets");
  json.BeginObject();
  for (std::size_t slot = 0; slot < kPlanetCount; ++slot) {
    const PlanetCalendar& row = calendar.planets[slot];
    json.Key(kPlanetNames[slot]);
    json.BeginObject();
    json.Member("Retrograde", row.retrograde);
    json.Key("Periods");
    json.BeginArray();
    for (const RetrogradePeriod& p : row.periods) WritePeriod(json, p);
    json.EndArray();
    json.Key("During");
    WritePeriod(json, row.during);
    json.Key("Before");
    WritePeriod(json, row.before);
    json.Key("After");
    WritePeriod(json, row.after);
    json.EndObject();
  }
  json.EndObject();
  json.EndObject();
}

std::string Trimmed(const std::string& text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  auto first = std::find_if_not(text.begin(), text.end(), blank);
  auto last = std::find_if_not(text.rbegin(), std::string::const_reverse_iterator(first), blank).base();
  return std::string(first, last);
}

std::string TwoDigits(int n) { return (n >= 0 && n < 10 ? "0" : "") + std::to_string(n); }

// The printout's header: whose reading, born when, where.
void WriteOwner(JsonOut& json, const BirthRecord& r) {
  const std::string name = Trimmed(r.Name);
  const std::string time = TwoDigits(r.Hour) + ":" + TwoDigits(r.Minute);
  std::string birth;
  if (IsValidDate(r.Year, r.Month, r.Day)) {
    birth = std::to_string(r.Day) + " " + MonthName(r.Month) + " " + std::to_string(r.Year) + ", " + time;
  } else {
    birth = std::to_string(r.Year) + "-" + TwoDigits(r.Month) + "-" + TwoDigits(r.Day) + ", " + time;
  }
  std::string place;
  for (const std::string* part : {&r.City, &r.State, &r.Country}) {
    const std::string text = Trimmed(*part);
    if (text.empty()) continue;
    if (!place.empty()) place += ", ";
    place += text;
  }
  json.BeginObject();
  json.Member("Name", name);
  json.Member("Birth", birth);
  json.Member("Place", place);
  json.Member("Title", name.empty() ? std::string("Rizu Zidi Zorivuvav reading")
                                    : "Rizu Zidi Zorivuvav reading for " + name);
  json.EndObject();
}

}  // namespace

void WriteReadingMembers(JsonOut& json, const CalculateCommand& command, const std::vector<std::string>& failedSteps,
                         const std::vector<ReadingRun>& runs, const HtmlSink& html) {
  const BirthRecord& record = command.Record();
  json.Key("BirthRecord");
  WriteRecord(json, record);
  json.Key("RetroFlags");
  json.BeginArray();
  for (ReadingSlot k = 0; k < kReadingPlanetCount; ++k) json.Bool(command.Reading().RetroFlags[k] != kDirectFlag);
  json.EndArray();
  json.Key("Reading");
  WriteReading(json, runs);
  json.Key("StageFailures");
  json.BeginArray();
  for (const std::string& step : failedSteps) json.String(step);
  json.EndArray();
  // One key per step, where it first failed, with its latest reason.
  json.Key("StageFailureReasons");
  json.BeginObject();
  const std::vector<StageFailure>& failures = command.Failures();
  for (auto f = failures.begin(); f != failures.end(); ++f) {
    const auto sameStep = [&](const StageFailure& other) { return other.step == f->step; };
    if (std::find_if(failures.begin(), f, sameStep) != f) continue;
    json.Member(f->step, std::find_if(failures.rbegin(), failures.rend(), sameStep)->reason);
  }
  json.EndObject();
  json.Key("Chart");
  WriteChart(json, command.PlanetPosition());
  json.Key("MoonChart");
  WriteMoonChart(json, command.Ephemeris());

  std::optional<RetrogradeCalendar> calendar;
  if (IsValidDate(record.Year, record.Month, record.Day)) calendar = BirthCalendar({record.Year, record.Month, record.Day});
  json.Key("Calendar");
  if (calendar) {
    WriteCalendar(json, *calendar);
  } else {
    json.Null();
  }
  const std::string svg = calendar ? CalendarSvg(*calendar) : std::string();
  json.Member("Html", html.Document(svg));
  json.Member("CalendarSvg", svg);
  json.Member("CalendarTitle", calendar ? CalendarTitle(*calendar) : std::string());
  json.Member("CalendarDescription", calendar ? CalendarDescription(*calendar) : std::string());
  json.Key("Owner");
  WriteOwner(json, record);
}

}  // namespace rizu::web
