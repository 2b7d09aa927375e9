/*
 * Implements PlaceLookup over the compiled atlas: Find forwards to CompiledAtlas().FindRanked,
 * EntryValues to EntryValuesOf, and MakePlaceLookup returns a caller-owned instance.
 */
#include "core/places/place_lookup.h"

namespace rizu {
namespace {

class AtlasLookup final : public PlaceLookup {
 public:
  std::vector<AtlasMatch> Find(std::string_view phrase) override { return CompiledAtlas().FindRanked(phrase); }

  PlaceEntryValues EntryValues(const AtlasCity& city, const ZoneRows& zones,
                               const std::optional<LocalDateTime>& birth) const override {
    return EntryValuesOf(city, zones, birth);
  }
};

}  // namespace

std::unique_ptr<PlaceLookup> MakePlaceLookup() { return std::make_unique<AtlasLookup>(); }

}  // namespace rizu
