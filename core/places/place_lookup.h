#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/places/applied_place.h"
#include "core/places/place_atlas.h"

namespace rizu {

// The places library behind one interface, so that a program can load it
// only when a place is looked up (the atlas and tz reading bring GLib and
// the tz database with them).
class PlaceLookup {
 public:
  virtual ~PlaceLookup() = default;
  // Whether this build carries the city list.
  virtual bool AtlasBuilt() const = 0;
  // The atlas's matches, best first; the list is read on the first call.
  virtual std::vector<AtlasCity> Find(std::string_view phrase) = 0;
  // EntryValuesOf for a city.
  virtual PlaceEntryValues EntryValues(const AtlasCity& city, const TimeZoneTable& zones,
                                       const std::optional<LocalDateTime>& birth) const = 0;
};

// The lookup over the GeoNames city list and the system's tz database.
std::unique_ptr<PlaceLookup> MakePlaceLookup();

// Name of the function a loadable places module exports; it returns a new
// PlaceLookup that the caller owns.
inline constexpr const char* kPlaceLookupFactorySymbol = "rizu_new_place_lookup";
using PlaceLookupFactory = PlaceLookup* (*)();

}  // namespace rizu
