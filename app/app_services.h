#pragma once

#include <functional>
#include <memory>

#include "app/message_box_service.h"
#include "app/place_search_service.h"
#include "app/print_service.h"
#include "app/url_opening_service.h"

namespace rizu {

// The outside services the windows use. The program passes the real ones;
// tests pass recorders so that no dialog, printer or browser is involved.
struct AppServices {
  MessageBoxService& messages;
  PrintService& printing;
  UrlOpeningService& urls;
  PlaceSearchService& places;
  // Ends the program; the desktop program passes ShutdownApplication.
  std::function<void()> shutdown;
};

// The real services, owned for the whole run.
class DefaultServices {
 public:
  DefaultServices();
  AppServices Bundle();

 private:
  DialogMessageBoxService messages_;
  DialogPrintService printing_;
  DesktopUrlOpeningService urls_;
  std::unique_ptr<PlaceSearchService> places_;
};

}  // namespace rizu
