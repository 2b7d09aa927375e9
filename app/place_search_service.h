#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "entry/civil_date.h"

class QWidget;

namespace rizu {

class PlaceAtlas;
class UrlOpeningService;

// What the location button hands over: the phrase and site address, and the
// birth date and clock time typed so far (nothing when the entry inputs do
// not yet name a real date).
struct PlaceSearchRequest {
  std::string phrase;
  std::string siteAddress;
  std::optional<LocalDateTime> birth;
};

// The values the user applied, for the entry window's coordinate boxes,
// direction options, zone list and daylight-saving box.
struct AppliedPlace {
  int latDegrees = 0;
  int latMinutes = 0;
  bool north = true;
  int lonDegrees = 0;
  int lonMinutes = 0;
  bool east = true;
  int zoneSlot = -1;  // -1: leave the zone list as it is (no date, or no row fits)
  bool daylightSaving = false;
  friend bool operator==(const AppliedPlace&, const AppliedPlace&) = default;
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
