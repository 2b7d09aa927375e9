/*
 * Builds a search address from a place phrase and a site tag. Both values are percent-encoded, so
 * neither can end or change its query parameter.
 */
#include "desktop/shared/web_search.h"

#include <QByteArray>

namespace rizu {
namespace {

constexpr std::string_view kSearchAddress = "https://duckduckgo.com/";

}  // namespace

std::string PercentEncode(std::string_view text) {
  return QByteArray(text.data(), static_cast<qsizetype>(text.size())).toPercentEncoding().toStdString();
}

std::string WebSearchUrl(std::string_view phrase, std::string_view siteAddress) {
  std::string url(kSearchAddress);
  url += "?q=";
  url += PercentEncode(phrase);
  url += "&t=";
  url += PercentEncode(siteAddress);
  return url;
}

}  // namespace rizu
