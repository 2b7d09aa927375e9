#pragma once

#include <vector>

#include "core/places/place_atlas.h"

namespace rizu {

// Whether this build carries the GeoNames city list (the atlas library was
// found when the program was configured).
bool GeoNamesAtlasBuilt();

// Every city of the GeoNames list, in the list's own order; empty when the
// build carries no list. Reading it takes a noticeable moment, so callers
// keep the result for the whole run.
std::vector<AtlasCity> LoadGeoNamesCities();

}  // namespace rizu
