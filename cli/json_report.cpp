#include "cli/json_report.h"

#include <algorithm>

#include "cli/calendar_json.h"
#include "cli/chart_json.h"

namespace rizu::cli {
namespace {

void WriteRecord(JsonWriter& json, const BirthRecord& r) {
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

// Mercury first; true for a retrograde planet.
void WriteRetroFlags(JsonWriter& json, const RizuZidiZorivuvav& reading) {
  json.BeginArray();
  for (ReadingSlot k = 0; k < kReadingPlanetCount; ++k) json.Bool(reading.RetroFlags[k] != kDirectFlag);
  json.EndArray();
}

}  // namespace

void WriteReadingJson(JsonWriter& json, const std::vector<ReadingRun>& runs) {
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

void WriteJsonReport(JsonWriter& json, const CalculateCommand& command, const std::vector<std::string>& failedSteps,
                     const std::function<void(JsonWriter&)>& writeReading, CalendarJsonCache* calendarParts) {
  json.BeginObject();
  json.Key("BirthRecord");
  WriteRecord(json, command.Record());
  json.Key("RetroFlags");
  WriteRetroFlags(json, command.Reading());
  json.Key("Reading");
  writeReading(json);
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
  WriteChartJson(json, command);
  json.Key("Calendar");
  if (const std::optional<RetrogradeCalendar> calendar = BirthRecordCalendar(command.Record())) {
    WriteCalendarJson(json, *calendar, calendarParts);
  } else {
    json.Null();
  }
  json.EndObject();
}

std::string JsonReportText(const CalculateCommand& command, const std::vector<std::string>& failedSteps,
                           const std::vector<ReadingRun>& readingRuns) {
  std::string out;
  JsonWriter json(out, 2);
  WriteJsonReport(json, command, failedSteps, [&](JsonWriter& j) { WriteReadingJson(j, readingRuns); });
  return out;
}

}  // namespace rizu::cli
