// Writes core/places/atlas_data.cpp: the GeoNames city list with its search
// index, and the history of every zone its cities use, from the GeoNames
// library and the system's tz database.
//
// Usage: atlas_generator OUTPUT
//        atlas_generator --tz-version

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/places/atlas_tables.h"
#include "core/places/zone_history.h"
#include "tools/generated_file.h"
#include "tools/geonames_cities.h"
#include "tools/tz_history.h"

namespace rizu::tools {
namespace {

constexpr std::size_t kLineWidth = 100;

std::string Number(double v) {
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  if (ec != std::errc()) throw GeneratorError("cannot write a number");
  return std::string(buf, end);
}

// The pool as adjacent string literals, bytes outside printable ASCII as
// three-digit octal escapes (a hex escape would swallow a following digit).
void WritePool(std::string& out, std::string_view name, std::string_view pool) {
  out += "constexpr char " + std::string(name) + "[] =\n";
  std::string line = "    \"";
  for (const char ch : pool) {
    const auto b = static_cast<unsigned char>(ch);
    if (b >= 0x20 && b < 0x7F && ch != '"' && ch != '\\') {
      line += ch;
    } else {
      line += '\\';
      line += static_cast<char>('0' + ((b >> 6) & 7));
      line += static_cast<char>('0' + ((b >> 3) & 7));
      line += static_cast<char>('0' + (b & 7));
    }
    if (line.size() >= kLineWidth) {
      out += line + "\"\n";
      line = "    \"";
    }
  }
  out += line + "\";\n\n";
}

template <typename T>
void WriteNumbers(std::string& out, std::string_view type, std::string_view name, const std::vector<T>& values) {
  out += "constexpr " + std::string(type) + " " + std::string(name) + "[] = {";
  std::string line = "\n    ";
  for (const T v : values) {
    line += std::to_string(v) + ",";
    if (line.size() >= kLineWidth) {
      out += line;
      line = "\n    ";
    }
  }
  out += line + "\n};\n\n";
}

struct ZoneData {
  std::string pool;
  std::vector<ZoneHistoryRow> zones;
  std::vector<ZoneTransition> transitions;
  std::vector<AtlasText> abbreviations;
};

ZoneData ReadZones(const AtlasTables& atlas) {
  std::set<std::string> names;
  for (const AtlasCityRow& row : atlas.cities) names.insert(std::string(atlas.View().Text(row.timeZone)));
  ZoneData d;
  AtlasPoolWriter pool(d.pool);
  std::map<std::string, std::uint16_t> abbreviationIndex;
  for (const std::string& name : names) {
    const std::vector<TzPeriod> periods = ReadTzPeriods(name);
    d.zones.push_back({pool.Add(name), static_cast<std::uint32_t>(d.transitions.size()),
                       static_cast<std::uint32_t>(periods.size())});
    for (const TzPeriod& p : periods) {
      const auto [it, added] =
          abbreviationIndex.try_emplace(p.abbreviation, static_cast<std::uint16_t>(d.abbreviations.size()));
      if (added) {
        if (d.abbreviations.size() >= std::numeric_limits<std::uint16_t>::max()) {
          throw GeneratorError("too many zone abbreviations");
        }
        d.abbreviations.push_back(pool.Add(p.abbreviation));
      }
      d.transitions.push_back({p.start, p.offsetSeconds, it->second, p.daylightSaving ? std::uint8_t{1} : std::uint8_t{0}, 0});
    }
  }
  return d;
}

std::string Render(const std::vector<AtlasCity>& cities) {
  const AtlasTables atlas = BuildAtlasTables(cities);
  const ZoneData zones = ReadZones(atlas);
  const std::string source = "GeoNames city list (geonames.org, CC BY 4.0) as the GeoNames library " +
                             GeoNamesLibraryVersion() + " carries it; tz database " + InstalledTzVersion();

  std::string out;
  out += "// Made by `cmake --build --preset generator --target atlas_data` (tools/atlas_generator.cpp). Do not edit.\n";
  out += "// Cities: the GeoNames city list (geonames.org, CC BY 4.0) as the GeoNames library " +
         GeoNamesLibraryVersion() + " carries it,\n// " + std::to_string(atlas.cities.size()) +
         " cities with their search index.\n";
  out += "// Zones: tz database " + InstalledTzVersion() + ", " + std::to_string(zones.zones.size()) +
         " zones and " + std::to_string(zones.transitions.size()) +
         " periods, read through the date library's tz reader up\n// to 2036 and the C library's after.\n";
  out += "#include \"core/places/atlas_data.h\"\n\n#include <cstdint>\n\nnamespace rizu {\nnamespace {\n\n";

  WritePool(out, "kAtlasPool", atlas.pool);
  out += "constexpr AtlasCityRow kCities[] = {\n";
  for (const AtlasCityRow& r : atlas.cities) {
    out += "    {" + std::to_string(r.name) + "," + std::to_string(r.state) + "," + std::to_string(r.country) + "," +
           std::to_string(r.countryCode) + "," + std::to_string(r.timeZone) + "," + std::to_string(r.nameKey) + "," +
           std::to_string(r.nameWordsFirst) + "," + std::to_string(r.placeWordsFirst) + "," +
           std::to_string(r.nameWordCount) + "," + std::to_string(r.placeWordCount) + "," +
           std::to_string(r.population) + "," + Number(r.latitude) + "," + Number(r.longitude) + "},\n";
  }
  out += "};\n\n";
  WriteNumbers(out, "AtlasText", "kWords", atlas.words);
  out += "constexpr AtlasFirstWord kFirstWords[] = {\n";
  for (const AtlasFirstWord& f : atlas.firstWords) {
    out += "    {" + std::to_string(f.word) + "," + std::to_string(f.first) + "," + std::to_string(f.count) + "},\n";
  }
  out += "};\n\n";
  WriteNumbers(out, "std::uint32_t", "kCityIndexes", atlas.cityIndexes);
  WriteNumbers(out, "std::uint32_t", "kByNameKey", atlas.byNameKey);

  WritePool(out, "kZonePool", zones.pool);
  out += "constexpr ZoneHistoryRow kZones[] = {\n";
  for (const ZoneHistoryRow& z : zones.zones) {
    out += "    {" + std::to_string(z.name) + "," + std::to_string(z.first) + "," + std::to_string(z.count) + "},\n";
  }
  out += "};\n\n";
  out += "constexpr ZoneTransition kTransitions[] = {\n";
  for (const ZoneTransition& t : zones.transitions) {
    out += "    {" + (t.start == kSinceEver ? std::string("kSinceEver") : std::to_string(t.start) + "LL") + "," +
           std::to_string(t.offsetSeconds) + "," + std::to_string(t.abbreviation) + "," +
           std::to_string(t.daylightSaving) + ",0},\n";
  }
  out += "};\n\n";
  WriteNumbers(out, "AtlasText", "kAbbreviations", zones.abbreviations);

  out += "}  // namespace\n\n";
  out += "AtlasTablesView CompiledAtlasTables() {\n"
         "  return {std::string_view(kAtlasPool, sizeof kAtlasPool - 1), kCities, kWords, kFirstWords, kCityIndexes,\n"
         "          kByNameKey};\n}\n\n";
  out += "ZoneHistoryView CompiledZoneHistory() {\n"
         "  return {std::string_view(kZonePool, sizeof kZonePool - 1), kZones, kTransitions, kAbbreviations};\n}\n\n";
  out += "std::string_view CompiledAtlasSource() {\n  return \"" + source + "\";\n}\n\n";
  out += "}  // namespace rizu\n";
  return out;
}

}  // namespace
}  // namespace rizu::tools

int main(int argc, char** argv) {
  constexpr int kExitUsage = 64;
  using namespace rizu::tools;
  try {
    if (argc == 2 && std::string_view(argv[1]) == "--tz-version") {
      std::cout << InstalledTzVersion() << "\n";
      return 0;
    }
    if (argc != 2 || argv[1][0] == '-') {
      std::cerr << "usage: atlas_generator OUTPUT | atlas_generator --tz-version\n";
      return kExitUsage;
    }
    ReplaceFile(argv[1], Render(LoadGeoNamesCities()));
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "atlas_generator: " << e.what() << "\n";
    return 1;
  }
}
