#include "app/default_services.h"

#include "app/shared/shutdown.h"
#include "entry/places/geonames_cities.h"
#include "entry/window/atlas_place_search.h"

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
