#pragma once

#include <memory>

#include "core/places/place_lookup.h"

namespace rizu::cli {

// Loads the places module (the atlas, GeoNames and the tz reading) on first
// use, so that the subcommands that never look a place up start without it.
// The module sits in the module folder beside this program's own folder.
// Returns:  a lookup from the module, which stays loaded for the run
// Throws:   std::runtime_error naming the module file when it cannot be
//           loaded
std::unique_ptr<PlaceLookup> LoadPlaceLookup();

}  // namespace rizu::cli
