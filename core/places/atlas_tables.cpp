/*
 * Builds and reads the flat atlas tables. AtlasPoolWriter stores each distinct text once in a
 * shared pool behind a variable-length byte count, and PoolText reads it back from its offset.
 * BuildAtlasTables turns a city list into rows that point into that pool and into one shared array
 * of word offsets. It then builds two indexes: cities grouped by the first word of their name, and
 * cities ordered by their joined name key for prefix search. CityOfRow copies a row's texts back
 * out as an AtlasCity.
 */
#include "core/places/atlas_tables.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "core/places/place_atlas.h"

namespace rizu {
namespace {

constexpr unsigned kLengthBits = 7;
constexpr unsigned char kMoreLength = 0x80;

// Words of a country name that its initials leave out ("USA", not "USOA").
bool IsLinkWord(const std::string& w) { return w == "of" || w == "the" || w == "and"; }

// Throws instead of truncating whenever a size or offset would not fit in 32 bits.
std::uint32_t Narrow(std::size_t n) {
  if (n > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("the atlas is too large for its tables");
  return static_cast<std::uint32_t>(n);
}

}  // namespace

AtlasText AtlasPoolWriter::Add(std::string_view text) {
  // try_emplace makes the deduplication work: a text added before returns its first offset, and
  // nothing is appended again.
  const auto [it, added] = offsets_.try_emplace(std::string(text), 0);
  if (!added) return it->second;
  it->second = Narrow(pool_.size());
  std::size_t n = text.size();
  // Seven bits per byte, low bits first. For example, a 300-byte text writes 0xAC (0x80 | 44) and
  // then 0x02. A text under 128 bytes takes a single length byte.
  while (n >= kMoreLength) {
    pool_ += static_cast<char>(kMoreLength | (n & (kMoreLength - 1)));
    n >>= kLengthBits;
  }
  pool_ += static_cast<char>(n);
  pool_.append(text);
  // Checks the new end of the pool, which is the offset the next added text will get, so that
  // offset is known to fit.
  Narrow(pool_.size());
  return it->second;
}

// at must be an offset that Add returned for this pool. The loop collects length bits until it
// reads a byte with the high bit clear, and the text starts right after that byte.
std::string_view PoolText(std::string_view pool, AtlasText at) {
  std::size_t length = 0;
  unsigned shift = 0;
  std::size_t i = at;
  for (;; shift += kLengthBits) {
    const auto b = static_cast<unsigned char>(pool[i++]);
    length |= static_cast<std::size_t>(b & (kMoreLength - 1)) << shift;
    if ((b & kMoreLength) == 0) break;
  }
  return pool.substr(i, length);
}

AtlasTables BuildAtlasTables(const std::vector<AtlasCity>& cities) {
  AtlasTables t;
  AtlasPoolWriter pool(t.pool);
  // Appends each word's pool offset to the shared words array and returns where this run begins;
  // the row stores that start and the count.
  const auto addWords = [&](const std::vector<std::string>& words) {
    const std::uint32_t first = Narrow(t.words.size());
    for (const std::string& w : words) t.words.push_back(pool.Add(w));
    return first;
  };
  std::vector<std::string> nameKeys;
  std::vector<std::string> firstWordOf;
  for (const AtlasCity& city : cities) {
    const std::vector<std::string> nameWords = PlaceWords(city.name);
    if (nameWords.empty()) continue;  // a nameless row can never match
    std::vector<std::string> placeWords = PlaceWords(city.state);
    const std::vector<std::string> countryWords = PlaceWords(city.country);
    placeWords.insert(placeWords.end(), countryWords.begin(), countryWords.end());
    for (auto& w : PlaceWords(city.countryCode)) placeWords.push_back(std::move(w));
    // Initials are made only for multi-word countries, skipping link words. For example, "United
    // States of America" gives the words united, states, of, america, and so the extra word "usa".
    if (countryWords.size() > 1) {
      std::string initials;
      for (const auto& w : countryWords) {
        if (!IsLinkWord(w)) initials += w.front();
      }
      placeWords.push_back(std::move(initials));
    }
    // Sorted and unique, because FindRanked binary-searches these words and counts each one once
    // per city.
    std::sort(placeWords.begin(), placeWords.end());
    placeWords.erase(std::unique(placeWords.begin(), placeWords.end()), placeWords.end());
    // The counts are stored in 16-bit fields of the row.
    if (nameWords.size() > std::numeric_limits<std::uint16_t>::max() ||
        placeWords.size() > std::numeric_limits<std::uint16_t>::max()) {
      throw std::length_error("a city of the atlas has too many words");
    }
    std::string nameKey;
    // The key uses the normalised words, so "Saint-Louis" and "saint louis" both give "saint
    // louis".
    for (const auto& w : nameWords) nameKey += (nameKey.empty() ? "" : " ") + w;

    AtlasCityRow row{};
    row.name = pool.Add(city.name);
    row.state = pool.Add(city.state);
    row.country = pool.Add(city.country);
    row.countryCode = pool.Add(city.countryCode);
    row.timeZone = pool.Add(city.timeZone);
    row.nameKey = pool.Add(nameKey);
    row.nameWordsFirst = addWords(nameWords);
    row.nameWordCount = static_cast<std::uint16_t>(nameWords.size());
    row.placeWordsFirst = addWords(placeWords);
    row.placeWordCount = static_cast<std::uint16_t>(placeWords.size());
    row.population = city.population;
    row.latitude = city.latitude;
    row.longitude = city.longitude;
    t.cities.push_back(row);
    nameKeys.push_back(std::move(nameKey));
    firstWordOf.push_back(nameWords.front());
  }
  const std::uint32_t n = Narrow(t.cities.size());

  // The cities of each first word, in the atlas's order.
  std::vector<std::uint32_t> byFirst(n);
  for (std::uint32_t i = 0; i < n; ++i) byFirst[i] = i;
  // A stable sort, so cities that share a first word keep the atlas's order within their group.
  std::stable_sort(byFirst.begin(), byFirst.end(),
                   [&](std::uint32_t a, std::uint32_t b) { return firstWordOf[a] < firstWordOf[b]; });
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::uint32_t city = byFirst[i];
    // The order is sorted by first word, so each word forms one contiguous run. A new
    // AtlasFirstWord starts whenever the word differs from the last city placed, which leaves
    // firstWords sorted by word for the binary search.
    if (t.firstWords.empty() || firstWordOf[t.cityIndexes.back()] != firstWordOf[city]) {
      t.firstWords.push_back({t.words[t.cities[city].nameWordsFirst], Narrow(t.cityIndexes.size()), 0});
    }
    t.cityIndexes.push_back(city);
    ++t.firstWords.back().count;
  }

  t.byNameKey.resize(n);
  for (std::uint32_t i = 0; i < n; ++i) t.byNameKey[i] = i;
  // Sorting by key makes every set of keys that share a prefix contiguous, which the prefix search
  // in FindRanked relies on.
  std::stable_sort(t.byNameKey.begin(), t.byNameKey.end(),
                   [&](std::uint32_t a, std::uint32_t b) { return nameKeys[a] < nameKeys[b]; });
  return t;
}

// Copies each text out of the pool, so the returned city does not depend on the tables' lifetime.
AtlasCity CityOfRow(const AtlasTablesView& tables, const AtlasCityRow& row) {
  AtlasCity c;
  c.name = tables.Text(row.name);
  c.state = tables.Text(row.state);
  c.country = tables.Text(row.country);
  c.countryCode = tables.Text(row.countryCode);
  c.timeZone = tables.Text(row.timeZone);
  c.latitude = row.latitude;
  c.longitude = row.longitude;
  c.population = row.population;
  return c;
}

}  // namespace rizu
