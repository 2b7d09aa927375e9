#include "cli/json_report.h"

#include "cli/calendar_json.h"
#include "cli/chart_json.h"

namespace rizu::cli {
namespace {

nlohmann::ordered_json RecordJson(const BirthRecord& r) {
  return nlohmann::ordered_json{
      {"Name", r.Name},
      {"Month", r.Month},
      {"Day", r.Day},
      {"Year", r.Year},
      {"Hour", r.Hour},
      {"Minute", r.Minute},
      {"ZoneHours", r.ZoneHours},
      {"ZoneMinutes", r.ZoneMinutes},
      {"ZoneHourText", r.ZoneHourText},
      {"ZoneMinuteText", r.ZoneMinuteText},
      {"LonDegrees", r.LonDegrees},
      {"LonMinutes", r.LonMinutes},
      {"LatDegrees", r.LatDegrees},
      {"LatMinutes", r.LatMinutes},
      {"EastSelected", r.EastSelected},
      {"NorthSelected", r.NorthSelected},
      {"DaylightSaving", r.DaylightSaving},
      {"City", r.City},
      {"State", r.State},
      {"Country", r.Country},
  };
}

// Mercury first; true for a retrograde planet.
nlohmann::ordered_json RetroFlagsJson(const RizuZidiZorivuvav& reading) {
  nlohmann::ordered_json flags = nlohmann::ordered_json::array();
  for (ReadingSlot k = 0; k < kReadingPlanetCount; ++k) flags.push_back(reading.RetroFlags[k] != kDirectFlag);
  return flags;
}

nlohmann::ordered_json ReadingJson(const std::vector<ReadingRun>& runs) {
  std::string text;
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const ReadingRun& run : runs) {
    text += run.text;
    list.push_back({{"text", run.text}, {"bold", run.bold}, {"underline", run.underline}, {"color", ColorHex(run.color)}});
  }
  return {{"text", text}, {"runs", list}};
}

}  // namespace

nlohmann::ordered_json BuildJsonReport(const CalculateCommand& command, const std::vector<std::string>& failedSteps,
                                       const std::vector<ReadingRun>& readingRuns) {
  nlohmann::ordered_json j;
  j["BirthRecord"] = RecordJson(command.Record());
  j["RetroFlags"] = RetroFlagsJson(command.Reading());
  j["Reading"] = ReadingJson(readingRuns);
  j["StageFailures"] = failedSteps;
  nlohmann::ordered_json reasons = nlohmann::ordered_json::object();
  for (const StageFailure& f : command.Failures()) reasons[f.step] = f.reason;
  j["StageFailureReasons"] = reasons;
  AddChartJson(j, command);
  const std::optional<RetrogradeCalendar> calendar = BirthRecordCalendar(command.Record());
  j["Calendar"] = calendar ? CalendarJson(*calendar) : nlohmann::ordered_json(nullptr);
  return j;
}

std::string DumpJson(const nlohmann::ordered_json& j) {
  return j.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace rizu::cli
