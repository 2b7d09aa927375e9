#pragma once

#include <memory>
#include <optional>

#include "desktop/shared/place_search_service.h"

namespace rizu {

class PlaceAtlas;

// Shows the place-search dialog over the offline atlas (read once, on the
// first search, and kept for the run), with the web search inside it.
class AtlasPlaceSearch final : public PlaceSearchService {
 public:
  explicit AtlasPlaceSearch(UrlOpeningService& urls);
  ~AtlasPlaceSearch() override;
  std::optional<AppliedPlace> Search(const PlaceSearchRequest& request, QWidget* parent) override;

 private:
  UrlOpeningService& urls_;
  std::unique_ptr<PlaceAtlas> atlas_;
};

}  // namespace rizu
