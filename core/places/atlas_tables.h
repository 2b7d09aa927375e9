#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rizu {

struct AtlasCity;

// The atlas in the form the search reads it: flat tables of whole numbers
// over one pool of texts, with the search index built in.
// The compiled-in atlas is a set of constant arrays of this form, so that
// nothing is built when a program starts and nothing needs relocating when
// it loads; a test atlas builds the same tables in memory.

// Offset of a text in the pool. There the text's length in bytes comes
// first, seven bits a byte, low bits first, the high bit set on every byte
// but the last; the text's bytes follow.
using AtlasText = std::uint32_t;

struct AtlasCityRow {
  AtlasText name;
  AtlasText state;
  AtlasText country;
  AtlasText countryCode;
  AtlasText timeZone;
  AtlasText nameKey;                // the name's words joined by one blank
  std::uint32_t nameWordsFirst;     // the name's words: words[first, first + count)
  std::uint32_t placeWordsFirst;    // state, country, code, initials; sorted, each once
  std::uint16_t nameWordCount;
  std::uint16_t placeWordCount;
  std::int64_t population;
  double latitude;                  // decimal degrees, North positive
  double longitude;                 // decimal degrees, East positive
};

// The cities whose name begins with one word: cityIndexes[first, first + count).
struct AtlasFirstWord {
  AtlasText word;
  std::uint32_t first;
  std::uint32_t count;
};

// The text at an offset of a pool.
std::string_view PoolText(std::string_view pool, AtlasText at);

// Adds texts to a pool, each text once.
class AtlasPoolWriter {
 public:
  explicit AtlasPoolWriter(std::string& pool) : pool_(pool) {}
  // Throws:   std::length_error when the pool outgrows 32-bit offsets
  AtlasText Add(std::string_view text);

 private:
  std::string& pool_;
  std::unordered_map<std::string, AtlasText> offsets_;
};

// Views of the tables; the pool and the arrays outlive the view.
struct AtlasTablesView {
  std::string_view pool;
  std::span<const AtlasCityRow> cities;
  std::span<const AtlasText> words;
  std::span<const AtlasFirstWord> firstWords;  // sorted by word
  std::span<const std::uint32_t> cityIndexes;
  std::span<const std::uint32_t> byNameKey;     // city indexes sorted by nameKey

  // The text at an offset of the pool.
  std::string_view Text(AtlasText at) const { return PoolText(pool, at); }
};

// The tables of a list of cities, held in memory.
struct AtlasTables {
  std::string pool;
  std::vector<AtlasCityRow> cities;
  std::vector<AtlasText> words;
  std::vector<AtlasFirstWord> firstWords;
  std::vector<std::uint32_t> cityIndexes;
  std::vector<std::uint32_t> byNameKey;

  AtlasTablesView View() const { return {pool, cities, words, firstWords, cityIndexes, byNameKey}; }
};

// Builds the tables of a city list, keeping the list's order. A city whose
// name has no word is left out (it could never match); each text is held
// once in the pool.
// Throws:   std::length_error when the list is too large for the tables'
//           32-bit offsets
AtlasTables BuildAtlasTables(const std::vector<AtlasCity>& cities);

// The city of one row, as the search returns it.
AtlasCity CityOfRow(const AtlasTablesView& tables, const AtlasCityRow& row);

}  // namespace rizu
