#pragma once

// The GeoNames city list (geonames.org, CC BY 4.0) as the GeoNames library
// carries it, for the atlas generator.

#include <string>
#include <vector>

#include "core/places/place_atlas.h"

namespace rizu::tools {

// Every city of the list with coordinates on the globe, in the list's own
// order.
std::vector<AtlasCity> LoadGeoNamesCities();

// The version of the GeoNames library that carried the list ("0.3.0").
std::string GeoNamesLibraryVersion();

}  // namespace rizu::tools
