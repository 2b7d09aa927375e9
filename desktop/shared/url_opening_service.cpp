/*
 * Hands each address to QDesktopServices and ignores whether it opened.
 */
#include "desktop/shared/url_opening_service.h"

#include <QDesktopServices>

namespace rizu {

void DesktopUrlOpeningService::Open(const QUrl& url) { QDesktopServices::openUrl(url); }

}  // namespace rizu
