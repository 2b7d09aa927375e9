#pragma once

#include <string_view>

#include "core/places/atlas_tables.h"
#include "core/places/zone_history.h"

namespace rizu {

// The data compiled into the program by the atlas generator
// (core/places/atlas_data.cpp): the GeoNames city list with its search
// index, and the history of every zone its cities use.
AtlasTablesView CompiledAtlasTables();
ZoneHistoryView CompiledZoneHistory();

// Where the data came from, in one line: the GeoNames list and the library
// that carried it, and the tz database version.
std::string_view CompiledAtlasSource();

}  // namespace rizu
