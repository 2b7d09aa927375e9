#include "cli/calendar_json.h"

namespace rizu::cli {
namespace {

nlohmann::ordered_json PeriodJson(const RetrogradePeriod& p) {
  return {{"Index", p.index},
          {"RetrogradeStation", FormatStationMoment(p.retrograde)},
          {"DirectStation", FormatStationMoment(p.direct)},
          {"Days", PeriodDays(p)}};
}

nlohmann::ordered_json OptionalPeriodJson(const std::optional<RetrogradePeriod>& p) {
  return p ? PeriodJson(*p) : nlohmann::ordered_json(nullptr);
}

}  // namespace

nlohmann::ordered_json CalendarJson(const RetrogradeCalendar& calendar) {
  nlohmann::ordered_json j;
  j["From"] = FormatCalendarDate(calendar.from);
  j["To"] = FormatCalendarDate(calendar.to);
  if (calendar.birth) j["Birth"] = FormatCalendarDate(*calendar.birth);
  nlohmann::ordered_json planets = nlohmann::ordered_json::object();
  for (std::size_t slot = 0; slot < kPlanetCount; ++slot) {
    const PlanetCalendar& row = calendar.planets[slot];
    nlohmann::ordered_json planet;
    if (calendar.birth) planet["Retrograde"] = row.retrograde;
    nlohmann::ordered_json periods = nlohmann::ordered_json::array();
    for (const RetrogradePeriod& p : row.periods) periods.push_back(PeriodJson(p));
    planet["Periods"] = periods;
    if (calendar.birth) {
      planet["During"] = OptionalPeriodJson(row.during);
      planet["Before"] = OptionalPeriodJson(row.before);
      planet["After"] = OptionalPeriodJson(row.after);
    }
    planets[std::string(kPlanetNames[slot])] = planet;
  }
  j["Planets"] = planets;
  return j;
}

std::optional<RetrogradeCalendar> BirthRecordCalendar(const BirthRecord& record) {
  if (!IsValidDate(record.Year, record.Month, record.Day)) return std::nullopt;
  return BirthCalendar({record.Year, record.Month, record.Day});
}

}  // namespace rizu::cli
