#include "app/app_services.h"

#include "app/shutdown.h"
#include "entry/geonames_cities.h"

namespace rizu {

// With the city list built in, the location button opens the atlas dialog;
// without it, the button goes straight to a web search.
DefaultServices::DefaultServices() {
  if (GeoNamesAtlasBuilt()) {
    places_ = std::make_unique<AtlasPlaceSearch>(urls_);
  } else {
    places_ = std::make_unique<WebPlaceSearch>(urls_);
  }
}

AppServices DefaultServices::Bundle() { return {messages_, printing_, urls_, *places_, ShutdownApplication}; }

}  // namespace rizu
