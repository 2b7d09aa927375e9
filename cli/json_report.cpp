#include "cli/json_report.h"

#include <exception>

#include "retro/retrogrades.h"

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

// Retrograde flags of Mercury to Pluto on the record's calendar date; null
// when the record holds no real date.
nlohmann::ordered_json RetroFlagsJson(const BirthRecord& r) {
  try {
    Retrogrades state;
    nlohmann::ordered_json flags = nlohmann::ordered_json::array();
    for (const std::string_view planet : kPlanetNames) {
      flags.push_back(IsRetrograde(planet, {r.Year, r.Month, r.Day, r.Hour, r.Minute}, state));
    }
    return flags;
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace

nlohmann::ordered_json BuildJsonReport(const CalculateCommand& command, const std::vector<std::string>& failedSteps) {
  nlohmann::ordered_json j;
  j["BirthRecord"] = RecordJson(command.Record());
  j["RetroFlags"] = RetroFlagsJson(command.Record());
  j["StageFailures"] = failedSteps;
  return j;
}

std::string DumpJson(const nlohmann::ordered_json& j) {
  return j.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace rizu::cli
