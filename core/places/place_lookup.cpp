#include "core/places/place_lookup.h"

#include "core/places/geonames_cities.h"

namespace rizu {
namespace {

class AtlasLookup final : public PlaceLookup {
 public:
  bool AtlasBuilt() const override { return GeoNamesAtlasBuilt(); }

  std::vector<AtlasCity> Find(std::string_view phrase) override {
    if (!atlas_) atlas_ = std::make_unique<PlaceAtlas>(LoadGeoNamesCities());
    return atlas_->Find(phrase);
  }

  PlaceEntryValues EntryValues(const AtlasCity& city, const TimeZoneTable& zones,
                               const std::optional<LocalDateTime>& birth) const override {
    return EntryValuesOf(city, zones, birth);
  }

 private:
  std::unique_ptr<PlaceAtlas> atlas_;
};

}  // namespace

std::unique_ptr<PlaceLookup> MakePlaceLookup() { return std::make_unique<AtlasLookup>(); }

}  // namespace rizu
