#pragma once

#include <optional>

#include "desktop/shared/place_search_service.h"

namespace rizu {

// Shows the place-search dialog over the compiled-in atlas, with the web
// search inside it.
class AtlasPlaceSearch final : public PlaceSearchService {
 public:
  explicit AtlasPlaceSearch(UrlOpeningService& urls);
  ~AtlasPlaceSearch() override;
  std::optional<AppliedPlace> Search(const PlaceSearchRequest& request, QWidget* parent) override;

 private:
  UrlOpeningService& urls_;
};

}  // namespace rizu
