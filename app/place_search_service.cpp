/*
 * Two place searches. The web search opens the browser and never returns values. The atlas search
 * shows the dialog and returns whatever the user applied there, or nothing.
 */
#include "app/place_search_service.h"

#include <QUrl>

#include "app/place_search_dialog.h"
#include "app/url_opening_service.h"
#include "entry/geonames_cities.h"
#include "entry/place_atlas.h"
#include "entry/web_search.h"

namespace rizu {

std::optional<AppliedPlace> WebPlaceSearch::Search(const PlaceSearchRequest& request, QWidget*) {
  const std::string address = WebSearchUrl(request.phrase, request.siteAddress);
  // StrictMode parses the already-encoded search address as it stands, without correcting it.
  urls_.Open(QUrl::fromEncoded(QByteArray::fromStdString(address), QUrl::StrictMode));
  return std::nullopt;
}

AtlasPlaceSearch::AtlasPlaceSearch(UrlOpeningService& urls) : urls_(urls) {}

AtlasPlaceSearch::~AtlasPlaceSearch() = default;

std::optional<AppliedPlace> AtlasPlaceSearch::Search(const PlaceSearchRequest& request, QWidget* parent) {
  if (!atlas_) atlas_ = std::make_unique<PlaceAtlas>(LoadGeoNamesCities());
  // An atlas that holds no cities reaches the dialog as null rather than as an empty list. The
  // dialog's own links open through the same URL service.
  PlaceSearchDialog dialog(request, atlas_->size() > 0 ? atlas_.get() : nullptr,
                           [this](const QUrl& url) { urls_.Open(url); }, parent);
  dialog.exec();
  return dialog.Applied();
}

}  // namespace rizu
