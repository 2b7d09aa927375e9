/*
 * Writes a retrograde calendar as JSON through the core's calendar walk. It can reuse each
 * period's compact JSON from a cache, keyed by planet slot and period index.
 */
#include "cli/calendar_json.h"

#include "core/report/calculation_report.h"

namespace rizu::cli {

// An empty string marks a period not yet written, and the slot's vector grows to reach the index.
// Calling at() throws for a slot of kPlanetCount or more.
std::string_view CalendarJsonCache::Period(std::size_t slot, const RetrogradePeriod& period) {
  std::vector<std::string>& texts = periods_.at(slot);
  if (texts.size() <= period.index) texts.resize(period.index + 1);
  std::string& text = texts[period.index];
  if (text.empty()) {
    JsonWriter json(text);
    WriteRetrogradePeriod(json, period);
  }
  return text;
}

void CalendarPeriodsJson::operator()(JsonWriter& json, std::size_t slot, const RetrogradePeriod& period) const {
  if (cache) {
    json.Raw(cache->Period(slot, period));
  } else {
    WriteRetrogradePeriod(json, period);
  }
}

void WriteCalendarJson(JsonWriter& json, const RetrogradeCalendar& calendar, CalendarJsonCache* cache) {
  WriteCalendar(json, calendar, CalendarPeriodsJson{cache});
}

}  // namespace rizu::cli
