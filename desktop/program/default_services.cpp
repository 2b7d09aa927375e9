#include "desktop/program/default_services.h"

#include "desktop/shared/shutdown.h"
#include "desktop/entry_window/atlas_place_search.h"

namespace rizu {

// The location button opens the dialog over the compiled-in atlas.
DefaultServices::DefaultServices() : places_(std::make_unique<AtlasPlaceSearch>(urls_)) {}

AppServices DefaultServices::Bundle() { return {messages_, printing_, urls_, *places_, ShutdownApplication}; }

}  // namespace rizu
