#pragma once

#include <memory>

#include "desktop/shared/app_services.h"

namespace rizu {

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
