/*
 * Copies each city of the GeoNames library into an owned AtlasCity, in the library's order. It
 * skips null records and those with coordinates off the globe.
 */
#include "tools/geonames_cities.h"

#include <geonames.h>

#include <cmath>

namespace rizu::tools {
namespace {

// Null strings from the library become empty strings.
std::string Text(const char* s) { return s != nullptr ? std::string(s) : std::string(); }

}  // namespace

std::vector<AtlasCity> LoadGeoNamesCities() {
  std::vector<AtlasCity> cities;
  const int count = geonames_get_n_cities();
  // A count of zero or less reserves nothing, and the loop then never runs.
  cities.reserve(count > 0 ? static_cast<std::size_t>(count) : 0);
  for (int i = 0; i < count; ++i) {
    GeonamesCity* c = geonames_get_city(i);
    if (c == nullptr) continue;
    AtlasCity city;
    city.name = Text(geonames_city_get_name(c));
    city.state = Text(geonames_city_get_state(c));
    city.country = Text(geonames_city_get_country(c));
    city.countryCode = Text(geonames_city_get_country_code(c));
    city.timeZone = Text(geonames_city_get_timezone(c));
    city.latitude = geonames_city_get_latitude(c);
    city.longitude = geonames_city_get_longitude(c);
    city.population = geonames_city_get_population(c);
    // The record is freed once its fields are copied. Written as !(x <= limit), the check below
    // also drops NaN coordinates.
    geonames_city_free(c);
    // A row with coordinates off the globe would make no sense to apply.
    if (!(std::fabs(city.latitude) <= 90.0) || !(std::fabs(city.longitude) <= 180.0)) continue;
    cities.push_back(std::move(city));
  }
  return cities;
}

std::string GeoNamesLibraryVersion() { return RIZU_GEONAMES_VERSION; }

}  // namespace rizu::tools
