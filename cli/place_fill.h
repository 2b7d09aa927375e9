#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ground/civil_date.h"
#include "core/places/applied_place.h"
#include "core/places/place_atlas.h"
#include "core/places/place_lookup.h"
#include "core/places/zone_suggestion.h"
#include "core/record/time_zone_table.h"

namespace rizu::cli {

// A birth place named by a phrase, as the atlas dialog would apply its best
// match: the city, the entry values applying it gives, and why no zone row
// came with them when none did.
struct PlaceFill {
  AtlasCity city;
  PlaceEntryValues values;
  // Set when the place gives no zone row for the birth moment: the zone
  // history lacks the city's zone, or no row has the offset in force.
  std::optional<std::string> zoneProblem;
};

// Looks birth places up for `reading --place`. Each phrase's best match is
// kept for the next birth that names it (a batch names the same places
// again and again).
class PlaceFinder {
 public:
  PlaceFinder();
  ~PlaceFinder();
  PlaceFinder(const PlaceFinder&) = delete;
  PlaceFinder& operator=(const PlaceFinder&) = delete;

  // Given:    the place phrase; the birth date and clock time the lists
  //           hold, when they make a real moment
  // Returns:  the best match applied at that moment
  // Throws:   UsageError when nothing in the atlas matches the phrase, or
  //           when it names several places alike (CloseRivals), which
  //           the message lists
  PlaceFill Fill(const std::string& phrase, const std::optional<LocalDateTime>& birth);

 private:
  // What a phrase named: its best match, or the places it does not tell
  // apart, or nothing.
  struct Named {
    std::optional<AtlasCity> best;
    std::vector<AtlasCity> rivals;
  };
  std::unique_ptr<PlaceLookup> lookup_;
  ZoneRows zones_;
  std::map<std::string, Named, std::less<>> bestMatches_;
};

}  // namespace rizu::cli
