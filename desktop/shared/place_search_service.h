#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "core/ground/civil_date.h"
#include "core/places/applied_place.h"

class QWidget;

namespace rizu {

class UrlOpeningService;

// What the location button hands over: the phrase and site address, and the
// birth date and clock time typed so far (nothing when the entry inputs do
// not yet name a real date).
struct PlaceSearchRequest {
  std::string phrase;
  std::string siteAddress;
  std::optional<LocalDateTime> birth;
};

// Looks a birth place up for the user. Returns the values the user chose to
// apply, or nothing; the entry window changes only when values come back.
class PlaceSearchService {
 public:
  virtual ~PlaceSearchService() = default;
  virtual std::optional<AppliedPlace> Search(const PlaceSearchRequest& request, QWidget* parent) = 0;
};

// Opens the default browser on a web search for the phrase, with the site
// address as the search's source tag. Never applies anything.
class WebPlaceSearch final : public PlaceSearchService {
 public:
  explicit WebPlaceSearch(UrlOpeningService& urls) : urls_(urls) {}
  std::optional<AppliedPlace> Search(const PlaceSearchRequest& request, QWidget* parent) override;

 private:
  UrlOpeningService& urls_;
};

}  // namespace rizu
