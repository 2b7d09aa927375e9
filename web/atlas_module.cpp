// The atlas module of the web page, loaded on the first place search: the
// compiled-in atlas and zone history, with the values applying a place gives
// the entry window, as the desktop program's atlas dialog has them.

#include <emscripten/emscripten.h>

#include <optional>
#include <string>
#include <vector>

#include "core/ground/civil_date.h"
#include "core/ground/degrees_minutes.h"
#include "core/places/applied_place.h"
#include "core/places/place_atlas.h"
#include "core/record/time_zone_table.h"
#include "web/json_out.h"

namespace {

using namespace rizu;
using rizu::web::JsonOut;

std::string answer;
std::vector<AtlasCity> matches;

void WriteAngle(JsonOut& json, std::string_view name, double value) {
  const DegreesMinutes dm = ToDegreesMinutes(value);
  json.Key(name);
  json.BeginObject();
  json.Member("Degrees", dm.degrees);
  json.Member("Minutes", dm.minutes);
  json.Member("Positive", dm.positive);
  json.EndObject();
}

const char* KindName(LocalTimeKind kind) {
  switch (kind) {
    case LocalTimeKind::Skipped: return "Skipped";
    case LocalTimeKind::Repeated: return "Repeated";
    case LocalTimeKind::Unique: break;
  }
  return "Unique";
}

}  // namespace

extern "C" {

// The atlas's matches for a place phrase, best first: name, state,
// country, IANA zone, and latitude and longitude as the dialog shows them.
// They stay for rizu_atlas_values.
EMSCRIPTEN_KEEPALIVE const char* rizu_atlas_find(const char* phrase) {
  matches = CompiledAtlas().Find(phrase);
  answer.clear();
  JsonOut json(answer);
  json.BeginArray();
  for (const AtlasCity& c : matches) {
    json.BeginObject();
    json.Member("Name", c.name);
    json.Member("State", c.state);
    json.Member("Country", c.country);
    json.Member("TimeZone", c.timeZone);
    WriteAngle(json, "Latitude", c.latitude);
    WriteAngle(json, "Longitude", c.longitude);
    json.EndObject();
  }
  json.EndArray();
  return answer.c_str();
}

// What applying match `row` of the last search gives the entry window for
// a birth moment (year 0: none typed or no real date): coordinates and
// directions, and the zone row and daylight-saving box with the clock they
// rest on. null for a row the last search did not give.
EMSCRIPTEN_KEEPALIVE const char* rizu_atlas_values(int row, int year, int month, int day, int hour, int minute) {
  answer.clear();
  JsonOut json(answer);
  if (row < 0 || row >= static_cast<int>(matches.size())) {
    json.Null();
    return answer.c_str();
  }
  std::optional<LocalDateTime> birth;
  if (year != 0) birth = LocalDateTime{year, month, day, hour, minute};
  const PlaceEntryValues v = EntryValuesOf(matches[static_cast<std::size_t>(row)], FixedTimeZoneTable(), birth);
  const AppliedPlace& a = v.applied;
  json.BeginObject();
  json.Member("LatDegrees", a.latDegrees);
  json.Member("LatMinutes", a.latMinutes);
  json.Member("North", a.north);
  json.Member("LonDegrees", a.lonDegrees);
  json.Member("LonMinutes", a.lonMinutes);
  json.Member("East", a.east);
  json.Member("ZoneSlot", a.zoneSlot);
  json.Member("ZoneRow", a.zoneSlot >= 0 ? FixedTimeZoneTable().ZoneRowText[static_cast<std::size_t>(a.zoneSlot)] : std::string());
  json.Member("DaylightSaving", a.daylightSaving);
  json.Member("Zone", v.zone == PlaceZoneAnswer::Read          ? "Read"
                      : v.zone == PlaceZoneAnswer::UnknownZone ? "UnknownZone"
                                                               : "NoBirth");
  json.Key("Clock");
  json.BeginObject();
  json.Member("UtcOffsetMinutes", v.clock.utcOffsetMinutes);
  json.Member("DaylightSaving", v.clock.daylightSaving);
  json.Member("Abbreviation", v.clock.abbreviation);
  json.Member("Kind", KindName(v.clock.kind));
  json.EndObject();
  json.EndObject();
  return answer.c_str();
}

}  // extern "C"
