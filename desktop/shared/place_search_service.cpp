/*
 * Runs a place search in the browser and never hands back a place to apply.
 */
#include "desktop/shared/place_search_service.h"

#include <QUrl>

#include "desktop/shared/url_opening_service.h"
#include "desktop/shared/web_search.h"

namespace rizu {

std::optional<AppliedPlace> WebPlaceSearch::Search(const PlaceSearchRequest& request, QWidget*) {
  const std::string address = WebSearchUrl(request.phrase, request.siteAddress);
  // StrictMode yields an invalid QUrl for a malformed address instead of repairing it.
  urls_.Open(QUrl::fromEncoded(QByteArray::fromStdString(address), QUrl::StrictMode));
  return std::nullopt;
}

}  // namespace rizu
