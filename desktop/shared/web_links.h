#pragma once

#include <QUrl>

namespace rizu {

class UrlOpeningService;

// The product's fixed web pages.
enum class WebLink { HelpPage, HomePage, DownloadPage, DonatePage, FullBrandPage, CoBrandPage };

// The address of a page; every page lives under the product's one domain.
QUrl WebLinkAddress(WebLink link);

// The maker's site address, handed to the place search with every phrase.
QString SiteAddress();

// Opens a page in the default browser. Nothing is remembered between calls
// and a page that does not open is not reported.
void OpenWebLink(UrlOpeningService& urls, WebLink link);

}  // namespace rizu
