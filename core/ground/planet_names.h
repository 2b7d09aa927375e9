#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace rizu {

inline constexpr std::size_t kPlanetCount = 8;

// The eight planets that can be retrograde, in reading order, compared with
// case wherever a planet is named by text.
inline constexpr std::array<std::string_view, kPlanetCount> kPlanetNames{
    "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"};

}  // namespace rizu
