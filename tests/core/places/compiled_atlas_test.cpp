/*
 * Tests the place atlas compiled into the program. It checks that the atlas holds a full city list
 * and a source notice. It checks that a PlaceAtlas rebuilt from the same cities answers Find
 * alike. It checks that six typed phrases rank the expected city first, with the right state,
 * country, zone and coordinates. Every test reads the atlas through the fixture's pointer to
 * CompiledAtlas(), so all tests share one atlas and none of them changes it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "core/places/atlas_data.h"
#include "core/places/place_atlas.h"

namespace rizu {
namespace {

// A coordinate passes when it lies within 0.1 degree of the listed value; for example, an atlas
// latitude of 40.7128 against the listed 40.71 differs by 0.0028 and passes.
constexpr double kCoordinateTolerance = 0.1;  // degrees

class CompiledAtlasTest : public ::testing::Test {
 protected:
  const PlaceAtlas* atlas_ = &CompiledAtlas();
};

TEST_F(CompiledAtlasTest, HoldsTheWholeCityListAndSaysWhereItCameFrom) {
  // More than 20000 entries marks the whole list rather than a sample; the source text must also
  // name the list, its licence and a tz database release whose label begins with 20.
  EXPECT_GT(atlas_->size(), 20000u);
  EXPECT_NE(CompiledAtlasSource().find("GeoNames"), std::string_view::npos);
  EXPECT_NE(CompiledAtlasSource().find("CC BY 4.0"), std::string_view::npos);
  EXPECT_NE(CompiledAtlasSource().find("tz database 20"), std::string_view::npos);
}

// The compiled tables and the same cities indexed in memory answer alike.
TEST_F(CompiledAtlasTest, AnswersAsTheSameCitiesIndexedInMemory) {
  std::vector<AtlasCity> cities;
  // Copies every city out by index, so the rebuilt atlas indexes exactly the same records and any
  // difference in Find lies in the compiled tables, not in the data.
  for (std::size_t i = 0; i < atlas_->size(); ++i) cities.push_back(atlas_->City(i));
  const PlaceAtlas rebuilt(cities);
  ASSERT_EQ(rebuilt.size(), atlas_->size());
  // The phrases cover a common namesake, a short beginning of names, an apostrophe, an unaccented
  // spelling of an accented name, a city with its province, and a phrase that may find nothing;
  // both atlases must still agree.
  for (const char* phrase : {"Springfield", "San", "Saint John's", "Sao Paulo Brazil", "London Ontario", "zzz"}) {
    EXPECT_EQ(rebuilt.Find(phrase), atlas_->Find(phrase)) << phrase;
  }
}

struct KnownCity {
  std::string phrase;
  std::string name, state, country, zone;
  double latitude, longitude;  // published coordinates of the city centre
};

// Names each parameter in test output by city and state, so the two Londons are told apart.
void PrintTo(const KnownCity& k, std::ostream* os) { *os << k.name << ", " << k.state; }

class KnownCities : public CompiledAtlasTest, public ::testing::WithParamInterface<KnownCity> {};

// Only the first match is checked: the whole phrase, with its state and country words and the
// trailing "Latitude Longitude", must put the right namesake first.
TEST_P(KnownCities, BestMatchIsTheCityAtItsCoordinates) {
  const KnownCity& k = GetParam();
  const auto matches = atlas_->Find(k.phrase);
  ASSERT_FALSE(matches.empty()) << "no match for \"" << k.phrase << "\"";
  const AtlasCity& best = matches.front();
  EXPECT_EQ(best.name, k.name);
  EXPECT_EQ(best.state, k.state);
  EXPECT_EQ(best.country, k.country);
  EXPECT_EQ(best.timeZone, k.zone);
  EXPECT_NEAR(best.latitude, k.latitude, kCoordinateTolerance);
  EXPECT_NEAR(best.longitude, k.longitude, kCoordinateTolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Places, KnownCities,
    ::testing::Values(
        KnownCity{"New York New York USA Latitude Longitude", "New York", "New York", "United States of America",
                  "America/New_York", 40.71, -74.01},
        KnownCity{"London England United Kingdom Latitude Longitude", "London", "England", "United Kingdom",
                  "Europe/London", 51.51, -0.13},
        KnownCity{"London Ontario Canada Latitude Longitude", "London", "Ontario", "Canada", "America/Toronto", 42.98,
                  -81.25},
        KnownCity{"Kolkata West Bengal India Latitude Longitude", "Kolkata", "State of West Bengal", "India",
                  "Asia/Kolkata", 22.57, 88.36},
        KnownCity{"Sydney New South Wales Australia Latitude Longitude", "Sydney", "New South Wales", "Australia",
                  "Australia/Sydney", -33.87, 151.21},
        KnownCity{"Sao Paulo Sao Paulo Brazil Latitude Longitude", "São Paulo", "São Paulo", "Brazil",
                  "America/Sao_Paulo", -23.55, -46.63}));

}  // namespace
}  // namespace rizu
