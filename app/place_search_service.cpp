#include "app/place_search_service.h"

#include <QUrl>

#include "app/url_opening_service.h"
#include "entry/web_search.h"

namespace rizu {

void WebPlaceSearch::Search(const QString& phrase, const QString& siteAddress) {
  const std::string address = WebSearchUrl(phrase.toStdString(), siteAddress.toStdString());
  urls_.Open(QUrl::fromEncoded(QByteArray::fromStdString(address), QUrl::StrictMode));
}

}  // namespace rizu
