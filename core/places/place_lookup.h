#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/places/applied_place.h"
#include "core/places/place_atlas.h"

namespace rizu {

// The places library behind one interface, so that a front end can be
// given another atlas in its tests.
class PlaceLookup {
 public:
  virtual ~PlaceLookup() = default;
  // The atlas's matches, best first, with their ranks.
  virtual std::vector<AtlasMatch> Find(std::string_view phrase) = 0;
  // EntryValuesOf for a city.
  virtual PlaceEntryValues EntryValues(const AtlasCity& city, const ZoneRows& zones,
                                       const std::optional<LocalDateTime>& birth) const = 0;
};

// The lookup over the compiled-in atlas and zone history.
std::unique_ptr<PlaceLookup> MakePlaceLookup();

}  // namespace rizu
