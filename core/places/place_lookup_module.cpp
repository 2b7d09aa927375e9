// The places library as a loadable module: its one entry point.
#include "core/places/place_lookup.h"

extern "C" __attribute__((visibility("default"))) rizu::PlaceLookup* rizu_new_place_lookup() {
  return rizu::MakePlaceLookup().release();
}
