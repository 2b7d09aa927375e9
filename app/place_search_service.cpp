#include "app/place_search_service.h"

#include <QUrl>

#include "app/url_opener.h"

namespace rizu {
namespace {

constexpr const char* kWebSearchAddress = "https://duckduckgo.com/";

}  // namespace

QUrl WebSearchAddress(const QString& phrase) {
  QUrl url(QString::fromLatin1(kWebSearchAddress));
  url.setQuery(QStringLiteral("q=") + QString::fromLatin1(QUrl::toPercentEncoding(phrase)), QUrl::StrictMode);
  return url;
}

void WebPlaceSearch::Search(const QString& phrase, const QString& siteAddress) {
  (void)siteAddress;  // a general web search needs no site
  urls_.Open(WebSearchAddress(phrase));
}

}  // namespace rizu
