/*
 * Runs the known-city checks of the compiled atlas against a PlaceAtlas built from
 * LoadGeoNamesCities() instead. SetUpTestSuite builds that atlas once and keeps it in a static
 * that every test reads. TearDownTestSuite releases it. SetUp skips each test when
 * GeoNamesAtlasBuilt() reports that the build carries no list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>

#include "core/places/geonames_cities.h"
#include "core/places/place_atlas.h"

namespace rizu {
namespace {

constexpr double kCoordinateTolerance = 0.1;  // degrees

class GeoNamesAtlasTest : public ::testing::Test {
 protected:
  // Runs before any SetUp, so LoadGeoNamesCities() is called even in a build without the list; the
  // skip in SetUp is what keeps the test bodies from relying on its result.
  static void SetUpTestSuite() { atlas_ = std::make_unique<PlaceAtlas>(LoadGeoNamesCities()); }
  static void TearDownTestSuite() { atlas_.reset(); }
  // GTEST_SKIP in SetUp ends the test before its body runs, so no body reads atlas_ when the list
  // is absent.
  void SetUp() override {
    if (!GeoNamesAtlasBuilt()) GTEST_SKIP() << "this build carries no GeoNames city list";
  }
  static std::unique_ptr<PlaceAtlas> atlas_;
};

// The static pointer stays null until SetUpTestSuite fills it and becomes null again after
// TearDownTestSuite.
std::unique_ptr<PlaceAtlas> GeoNamesAtlasTest::atlas_;

TEST_F(GeoNamesAtlasTest, HoldsTheWholeCityList) {
  EXPECT_GT(atlas_->size(), 20000u);
}

struct KnownCity {
  std::string phrase;
  std::string name, state, country, zone;
  double latitude, longitude;  // published coordinates of the city centre
};

void PrintTo(const KnownCity& k, std::ostream* os) { *os << k.name << ", " << k.state; }

class KnownCities : public GeoNamesAtlasTest, public ::testing::WithParamInterface<KnownCity> {};

// The same phrases and expected cities as the compiled atlas test, so both sources are held to the
// same answers in every field.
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
