/*
 * Opens a link with the desktop's default handler; whether that succeeded is not checked.
 */
#include "app/url_opener.h"

#include <QDesktopServices>

namespace rizu {

void DesktopUrlOpener::Open(const QUrl& url) { QDesktopServices::openUrl(url); }

}  // namespace rizu
