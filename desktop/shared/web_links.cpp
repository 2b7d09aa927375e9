/*
 * Maps each WebLink to a fixed page address and opens it through a UrlOpeningService.
 */
#include "desktop/shared/web_links.h"

#include <array>
#include <cstddef>

#include "desktop/shared/url_opening_service.h"

namespace rizu {
namespace {

constexpr const char* kSiteAddress = "https://www.rizuzidi.example/";

// Indexed by WebLink.
constexpr std::array<const char*, 6> kPageAddresses{{
    "https://www.rizuzidi.example/help/",
    "https://www.rizuzidi.example/forum/",
    "https://www.rizuzidi.example/download/",
    "https://www.rizuzidi.example/donate/",
    "https://www.rizuzidi.example/full-brand/",
    "https://www.rizuzidi.example/co-brand/",
}};

}  // namespace

QUrl WebLinkAddress(WebLink link) {
  // at() throws std::out_of_range for a WebLink value beyond the six addresses.
  return QUrl(QString::fromLatin1(kPageAddresses.at(static_cast<std::size_t>(link))));
}

// The site's root address, kept apart from the indexed pages.
QString SiteAddress() { return QString::fromLatin1(kSiteAddress); }

void OpenWebLink(UrlOpeningService& urls, WebLink link) { urls.Open(WebLinkAddress(link)); }

}  // namespace rizu
