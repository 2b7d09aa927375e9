#include "cli/calendar_json.h"

namespace rizu::cli {
namespace {

void WritePeriod(JsonWriter& json, const RetrogradePeriod& p) {
  json.BeginObject();
  json.Member("Index", p.index);
  json.Member("RetrogradeStation", IsoDateText(p.retrograde).View());
  json.Member("DirectStation", IsoDateText(p.direct).View());
  json.Member("Days", PeriodDays(p));
  json.EndObject();
}

// A period of the planet in `slot`, from the cache when there is one.
void WritePeriodOf(JsonWriter& json, std::size_t slot, const RetrogradePeriod& p, CalendarJsonCache* cache) {
  if (cache) {
    json.Raw(cache->Period(slot, p));
  } else {
    WritePeriod(json, p);
  }
}

void WriteOptionalPeriod(JsonWriter& json, std::string_view name, std::size_t slot,
                         const std::optional<RetrogradePeriod>& p, CalendarJsonCache* cache) {
  json.Key(name);
  if (p) {
    WritePeriodOf(json, slot, *p, cache);
  } else {
    json.Null();
  }
}

// One planet's object of the calendar.
void WritePlanet(JsonWriter& json, std::size_t slot, const PlanetCalendar& row, bool forBirth,
                 CalendarJsonCache* cache) {
  json.BeginObject();
  if (forBirth) json.Member("Retrograde", row.retrograde);
  json.Key("Periods");
  json.BeginArray();
  for (const RetrogradePeriod& p : row.periods) WritePeriodOf(json, slot, p, cache);
  json.EndArray();
  if (forBirth) {
    WriteOptionalPeriod(json, "During", slot, row.during, cache);
    WriteOptionalPeriod(json, "Before", slot, row.before, cache);
    WriteOptionalPeriod(json, "After", slot, row.after, cache);
  }
  json.EndObject();
}

}  // namespace

std::string_view CalendarJsonCache::Period(std::size_t slot, const RetrogradePeriod& period) {
  std::vector<std::string>& texts = periods_.at(slot);
  if (texts.size() <= period.index) texts.resize(period.index + 1);
  std::string& text = texts[period.index];
  if (text.empty()) {
    JsonWriter json(text);
    WritePeriod(json, period);
  }
  return text;
}

void WriteCalendarJson(JsonWriter& json, const RetrogradeCalendar& calendar, CalendarJsonCache* cache) {
  json.BeginObject();
  json.Member("From", IsoDateText(calendar.from).View());
  json.Member("To", IsoDateText(calendar.to).View());
  if (calendar.birth) json.Member("Birth", IsoDateText(*calendar.birth).View());
  json.Key("Planets");
  json.BeginObject();
  for (std::size_t slot = 0; slot < kPlanetCount; ++slot) {
    json.Key(kPlanetNames[slot]);
    WritePlanet(json, slot, calendar.planets[slot], calendar.birth.has_value(), cache);
  }
  json.EndObject();
  json.EndObject();
}

std::optional<RetrogradeCalendar> BirthRecordCalendar(const BirthRecord& record) {
  if (!IsValidDate(record.Year, record.Month, record.Day)) return std::nullopt;
  return BirthCalendar({record.Year, record.Month, record.Day});
}

}  // namespace rizu::cli
