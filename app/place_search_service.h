#pragma once

#include <QString>

namespace rizu {

class UrlOpeningService;

// Looks a birth place up for the user. Receives the search phrase built
// from city, state and country, and the maker's site address. Nothing comes
// back into the entry window from here.
class PlaceSearchService {
 public:
  virtual ~PlaceSearchService() = default;
  virtual void Search(const QString& phrase, const QString& siteAddress) = 0;
};

// Opens the default browser on a web search for the phrase, with the site
// address as the search's source tag.
class WebPlaceSearch final : public PlaceSearchService {
 public:
  explicit WebPlaceSearch(UrlOpeningService& urls) : urls_(urls) {}
  void Search(const QString& phrase, const QString& siteAddress) override;

 private:
  UrlOpeningService& urls_;
};

}  // namespace rizu
