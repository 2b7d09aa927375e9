#pragma once

#include <QString>
#include <QUrl>

namespace rizu {

class UrlOpener;

// Looks a birth place up for the user. Receives the search phrase built
// from city, state and country, and the maker's site address. Nothing comes
// back into the entry window from here.
class PlaceSearchService {
 public:
  virtual ~PlaceSearchService() = default;
  virtual void Search(const QString& phrase, const QString& siteAddress) = 0;
};

// Opens the default browser on a web search for the phrase.
class WebPlaceSearch final : public PlaceSearchService {
 public:
  explicit WebPlaceSearch(UrlOpener& urls) : urls_(urls) {}
  void Search(const QString& phrase, const QString& siteAddress) override;

 private:
  UrlOpener& urls_;
};

// The web-search address for a phrase: the whole phrase is one
// percent-encoded query value, so & # ? + and non-ASCII letters stay part
// of it.
QUrl WebSearchAddress(const QString& phrase);

}  // namespace rizu
