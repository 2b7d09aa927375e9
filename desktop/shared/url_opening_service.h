#pragma once

#include <QUrl>

namespace rizu {

// Opens an address in the user's default browser. The result is never
// examined: a page that does not open is not reported.
class UrlOpeningService {
 public:
  virtual ~UrlOpeningService() = default;
  virtual void Open(const QUrl& url) = 0;
};

// The desktop's own handler (QDesktopServices).
class DesktopUrlOpeningService final : public UrlOpeningService {
 public:
  void Open(const QUrl& url) override;
};

}  // namespace rizu
