#include "cli/chart_json.h"

#include <cstdio>
#include <string>

#include "engine/chart_table.h"

namespace rizu::cli {
namespace {

std::string MomentText(const LocalDateTime& t) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d", t.year, t.month, t.day, t.hour, t.minute);
  return buf;
}

nlohmann::ordered_json ChartJson(const PlanetPositionWestern& p) {
  nlohmann::ordered_json longitudes = nlohmann::ordered_json::array();
  for (const auto& l : p.PlanetLongitudes) {
    longitudes.push_back(l ? nlohmann::ordered_json(*l) : nlohmann::ordered_json(nullptr));
  }
  return nlohmann::ordered_json{
      {"UniversalHours", p.UniversalHours},
      {"CenturiesT", p.CenturiesT},
      {"SiderealAngle", p.SiderealAngle},
      {"Obliquity", p.Obliquity},
      {"Ascendant", p.Ascendant},
      {"UtMoment", MomentText(p.UtMoment)},
      {"DaysSinceJ2000", p.DaysSinceJ2000},
      {"PlanetLongitudes", longitudes},
      {"MoonNodeDegrees", p.MoonNodeDegrees},
      {"PlanetTexts", p.PlanetTexts},
      {"NorthNodeText", p.NorthNodeText},
      {"SouthNodeText", p.SouthNodeText},
      {"AscendantText", p.AscendantText},
      {"ChartCells", p.ChartCells},
  };
}

nlohmann::ordered_json MoonChartJson(const EphemerisWestern& e) {
  return nlohmann::ordered_json{
      {"MoonLongitude", e.MoonLongitude},
      {"TopoMoonLongitude", e.TopoMoonLongitude},
      {"MoonPositionText", e.MoonPositionText},
      {"MoonMansion", e.MoonMansion},
      {"BirthPeriods", e.BirthPeriods},
      {"NextPeriodStart", e.NextPeriodStart},
      {"TopoMoonPositionText", e.TopoMoonPositionText},
      {"TopoMoonMansion", e.TopoMoonMansion},
      {"TopoBirthPeriods", e.TopoBirthPeriods},
      {"TopoNextPeriodStart", e.TopoNextPeriodStart},
      {"PeriodOffsetText", e.PeriodOffsetText},
      {"CurrentPeriods", e.CurrentPeriods},
      {"TopoCurrentPeriods", e.TopoCurrentPeriods},
      {"MoonSignName", e.MoonSignName},
  };
}

}  // namespace

void AddChartJson(nlohmann::ordered_json& report, const CalculateCommand& command) {
  report["Chart"] = ChartJson(command.PlanetPosition());
  report["MoonChart"] = MoonChartJson(command.Ephemeris());
}

void PrintChartTable(std::ostream& out, const CalculateCommand& command) {
  const PlanetPositionWestern& p = command.PlanetPosition();
  // CR LF breaks, like the reading text this follows.
  out << "\r\nChart\r\n";
  for (std::size_t row = 0; row < kBodyNames.size(); ++row) {
    std::string name(kBodyNames[row]);
    name.resize(9, ' ');
    out << name << p.ChartCells[row] << "\r\n";
  }
  out << "North node: " << p.NorthNodeText << "\r\n"
      << "South node: " << p.SouthNodeText << "\r\n";
}

}  // namespace rizu::cli
