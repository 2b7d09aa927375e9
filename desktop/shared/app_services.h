#pragma once

#include <functional>

#include "desktop/shared/message_box_service.h"
#include "desktop/shared/place_search_service.h"
#include "desktop/shared/print_service.h"
#include "desktop/shared/url_opening_service.h"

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

}  // namespace rizu
