#include "desktop/program/default_services.h"

#include "desktop/shared/shutdown.h"
#include "core/places/geonames_cities.h"
#include "desktop/entry_window/atlas_place_search.h"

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
