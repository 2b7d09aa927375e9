#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/places/atlas_tables.h"

namespace rizu {

// One city of the offline atlas.
struct AtlasCity {
  std::string name;
  std::string state;
  std::string country;
  std::string countryCode;  // two letters, "US"
  std::string timeZone;     // IANA zone name, "America/New_York"
  double latitude = 0;      // decimal degrees, North positive
  double longitude = 0;     // decimal degrees, East positive
  long long population = 0;
  friend bool operator==(const AtlasCity&, const AtlasCity&) = default;
};

// How well a city matches a phrase, in the order of the ranking below:
// whole name or beginning, remaining words found in its state or country,
// remaining words found nowhere, words of its name.
struct AtlasMatchRank {
  int kind = 0;  // 2: the whole name is in the phrase; 1: the phrase begins the name
  int found = 0;
  int unknown = 0;
  int nameWords = 0;
  friend bool operator==(const AtlasMatchRank&, const AtlasMatchRank&) = default;
};

struct AtlasMatch {
  AtlasCity city;
  AtlasMatchRank rank;
};

// Looks places up by the words of a place phrase such as the location
// button builds ("Paris Texas USA Latitude Longitude").
//
// Matching ignores case, blanks, punctuation and the accents of Latin
// letters. A city matches when its whole name occurs as consecutive words of
// the phrase, or, more weakly, when the phrase is the beginning of its name
// ("Lond"). The phrase's trailing "Latitude Longitude" is ignored.
//
// Ranking, best first: whole-name matches before beginnings; then more of
// the remaining words found in the city's state or country (its words, its
// two-letter code or its initials such as "USA" and "UK"); then fewer
// remaining words found nowhere; then a longer name; then a larger
// population; then the name.
//
// A search reads at most the first kMaxPhraseWords words of the phrase and
// looks at each of them, and at each candidate city, once: its cost grows
// with the phrase, never with the square of it.
class PlaceAtlas {
 public:
  static constexpr std::size_t kMaxPhraseWords = 64;

  // An atlas of the given cities, its index built in memory.
  explicit PlaceAtlas(const std::vector<AtlasCity>& cities);
  // An atlas over tables that outlive it, such as the compiled-in ones.
  explicit PlaceAtlas(const AtlasTablesView& tables);

  std::vector<AtlasCity> Find(std::string_view phrase) const;
  // The same matches, in the same order, each with its rank.
  std::vector<AtlasMatch> FindRanked(std::string_view phrase) const;

  std::size_t size() const { return tables_.cities.size(); }
  // The city at a position of the atlas's order, 0 to size() - 1.
  AtlasCity City(std::size_t index) const;

 private:
  std::unique_ptr<const AtlasTables> owned_;
  AtlasTablesView tables_;
};

// The matches that a phrase does not tell apart from its best one: those
// of the same rank with at least half its population ("Springfield" names
// nine towns, the largest two nearly alike). Empty when the best is clear
// (or there is none); else the best first, then its rivals.
std::vector<AtlasCity> CloseRivals(const std::vector<AtlasMatch>& matches);

// The atlas compiled into the program: the GeoNames city list, read by the
// atlas generator. Costs nothing until it is first searched.
const PlaceAtlas& CompiledAtlas();

// The words of a text as the atlas compares them: lower case, Latin accents
// removed, apostrophes dropped, split at every other ASCII non-alphanumeric.
// A byte that is not UTF-8 stands as U+FFFD in its word, so that the word
// matches no name.
std::vector<std::string> PlaceWords(std::string_view text);

// The same, reading no further than the first `maxWords` words.
std::vector<std::string> PlaceWords(std::string_view text, std::size_t maxWords);

}  // namespace rizu
