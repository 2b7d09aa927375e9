#include "core/places/place_atlas.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace rizu {
namespace {

std::vector<std::string> Describe(const std::vector<AtlasCity>& cities) {
  std::vector<std::string> out;
  for (const auto& c : cities) out.push_back(c.name + ", " + c.state + ", " + c.countryCode);
  return out;
}

AtlasCity City(std::string name, std::string state, std::string country, std::string code, long long population) {
  AtlasCity c;
  c.name = std::move(name);
  c.state = std::move(state);
  c.country = std::move(country);
  c.countryCode = std::move(code);
  c.population = population;
  return c;
}

const PlaceAtlas& SmallAtlas() {
  static const PlaceAtlas atlas({
      City("Paris", "Île-de-France", "France", "FR", 2138551),
      City("Paris", "Texas", "United States of America", "US", 24782),
      City("London", "England", "United Kingdom", "GB", 8961989),
      City("London", "Ontario", "Canada", "CA", 346765),
      City("Londonderry", "Northern Ireland", "United Kingdom", "GB", 83652),
      City("New York", "New York", "United States of America", "US", 8804190),
      City("York", "England", "United Kingdom", "GB", 153717),
      City("Zürich", "Zurich", "Switzerland", "CH", 341730),
      City("St. John's", "Newfoundland and Labrador", "Canada", "CA", 99182),
      City("", "Nowhere", "Nowhere", "XX", 1),
  });
  return atlas;
}

struct RankCase {
  std::string phrase;
  std::vector<std::string> expected;
};

// Names the case by its phrase, with bytes outside printable ASCII as \xNN.
void PrintTo(const RankCase& c, std::ostream* os) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  *os << '"';
  for (const char ch : c.phrase) {
    const auto b = static_cast<unsigned char>(ch);
    if (b >= 0x20 && b < 0x7F) *os << ch;
    else *os << "\\x" << kHex[b >> 4] << kHex[b & 0x0F];
  }
  *os << '"';
}

class PlaceAtlasRanking : public ::testing::TestWithParam<RankCase> {};

TEST_P(PlaceAtlasRanking, ListsMatchesBestFirst) {
  EXPECT_EQ(Describe(SmallAtlas().Find(GetParam().phrase)), GetParam().expected) << "for \"" << GetParam().phrase << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Phrases, PlaceAtlasRanking,
    ::testing::Values(
        // The state and country words of the phrase decide between namesakes.
        RankCase{"Paris Texas USA Latitude Longitude", {"Paris, Texas, US", "Paris, Île-de-France, FR"}},
        RankCase{"Paris Ile de France France Latitude Longitude", {"Paris, Île-de-France, FR", "Paris, Texas, US"}},
        RankCase{"London Ontario Canada Latitude Longitude", {"London, Ontario, CA", "London, England, GB"}},
        // Without such words the larger place comes first; a name the phrase
        // only begins comes after the whole-name matches, unless the phrase
        // is only a beginning.
        RankCase{"london", {"London, England, GB", "London, Ontario, CA", "Londonderry, Northern Ireland, GB"}},
        RankCase{"Lond", {"London, England, GB", "London, Ontario, CA", "Londonderry, Northern Ireland, GB"}},
        // The longer name that covers more of the phrase beats a shorter one.
        RankCase{"New York NY United States", {"New York, New York, US", "York, England, GB"}},
        RankCase{"York England UK Latitude Longitude", {"York, England, GB"}},
        // Case, accents, punctuation and apostrophes do not matter.
        RankCase{"ZURICH", {"Zürich, Zurich, CH"}},
        RankCase{"z\xC3\xBCrich", {"Zürich, Zurich, CH"}},
        RankCase{"St Johns Newfoundland", {"St. John's, Newfoundland and Labrador, CA"}},
        RankCase{"st. john\xE2\x80\x99s", {"St. John's, Newfoundland and Labrador, CA"}},
        // Nothing to look for, or nothing known.
        RankCase{"   Latitude Longitude", {}},
        RankCase{"", {}},
        RankCase{"Atlantis Latitude Longitude", {}},
        RankCase{"&#?+%", {}},
        RankCase{std::string("\xFF\xC3 \x80\xE2\x82", 7), {}},
        // A stray byte is no letter: it neither begins a name ("\xC3" read
        // as Latin-1 would be "A") nor folds into one.
        RankCase{"\xC3", {}},
        RankCase{"\xC3" "ondon", {}},
        RankCase{"Lo\xC3" "ndon", {}},
        // A name repeated, or found among many other words, ranks as once.
        RankCase{"Paris Paris Paris Texas", {"Paris, Texas, US", "Paris, Île-de-France, FR"}},
        RankCase{"York York New York", {"New York, New York, US", "York, England, GB"}}));

TEST(PlaceWords, SplitsFoldsAndLowersLikeTheAtlasCompares) {
  EXPECT_EQ(PlaceWords("  S\xC3\xA3o Paulo,BRAZIL-x  "), (std::vector<std::string>{"sao", "paulo", "brazil", "x"}));
  EXPECT_EQ(PlaceWords("\xC5\x81\xC3\xB3\xC5\xBA"), (std::vector<std::string>{"loz"}));  // Łóź
  EXPECT_EQ(PlaceWords("a\xC3\x97" "b"), (std::vector<std::string>{"a", "b"}));           // a×b
  EXPECT_EQ(PlaceWords("\xE6\x9D\xB1\xE4\xBA\xAC"), (std::vector<std::string>{"\xE6\x9D\xB1\xE4\xBA\xAC"}));  // 東京
  EXPECT_EQ(PlaceWords("a\xC3z"), (std::vector<std::string>{"a\xEF\xBF\xBDz"}));  // the stray byte as U+FFFD
}

// Only the first kMaxPhraseWords words of a phrase are read: the words after
// them take no part in the search.
TEST(PlaceAtlasSearch, ReadsTheFirstWordsOfALongPhraseOnly) {
  std::string phrase;
  for (std::size_t i = 0; i + 1 < PlaceAtlas::kMaxPhraseWords; ++i) phrase += "paris ";
  EXPECT_EQ(Describe(SmallAtlas().Find(phrase + "Texas")), (std::vector<std::string>{"Paris, Texas, US", "Paris, Île-de-France, FR"}));
  EXPECT_EQ(Describe(SmallAtlas().Find(phrase + "paris Texas")),
            (std::vector<std::string>{"Paris, Île-de-France, FR", "Paris, Texas, US"}));
  EXPECT_EQ(PlaceWords("a b c d", 2), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(PlaceWords(std::string(40000, 'x') + " y", 1), (std::vector<std::string>{std::string(40000, 'x')}));
}

}  // namespace
}  // namespace rizu
