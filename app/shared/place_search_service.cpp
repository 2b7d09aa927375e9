/*
 * A web-only place search: the phrase and site address become a search address that opens in the
 * browser, and no values ever come back.
 */
#include "app/shared/place_search_service.h"

#include <QUrl>

#include "app/shared/url_opening_service.h"
#include "app/shared/web_search.h"

namespace rizu {

std::optional<AppliedPlace> WebPlaceSearch::Search(const PlaceSearchRequest& request, QWidget*) {
  const std::string address = WebSearchUrl(request.phrase, request.siteAddress);
  urls_.Open(QUrl::fromEncoded(QByteArray::fromStdString(address), QUrl::StrictMode));
  return std::nullopt;
}

}  // namespace rizu
