// What a location's land is made of, as data: which set of roadside shapes stands beside the
// road (a scenery set) and the palette of its ground, verge, asphalt, tunnel concrete and the
// far sky the fog fades into. Colours are sRGB hex (0xRRGGBB), turned linear where a mesh is
// built. A default-made style is the city's.
#pragma once
#include <cstdint>
#include <string>

namespace game {

namespace content {

// The roadside shapes of a location: buildings, street lights and a few trees (city), snowy
// pines and snow banks (snow), dunes, cacti and rocks (desert), trees and bushes (forest).
enum class ScenerySet { City = 0, Snow = 1, Desert = 2, Forest = 3 };

struct LocationStyle {
    ScenerySet scenery = ScenerySet::City;
    uint32_t ground = 0x7aa84e;          // land beyond the verge
    uint32_t verge = 0xb4b3ad;           // the 6 m strip beside the barrier
    uint32_t asphalt = 0x3b3e44;         // road surface (the shoulders are a shade lighter)
    uint32_t tunnelConcrete = 0xa7a9ab;  // tunnel shell, portals and headwalls
    float tunnelWarmth = 1.0f;           // red gain of the tunnel's lamplight, 1..1.5
    uint32_t skyHorizon = 0xcfe3f2;      // sky at the horizon, and the fog's colour
    uint32_t skyZenith = 0x4a8fd8;       // sky straight up

    // The styles of the four shipped locations (0 city, 1 snow, 2 desert, 3 forest); any
    // other index gives the city's.
    static LocationStyle BuiltIn(int index);
    // "city", "snow", "desert", "forest"; false (and `out` unchanged) for any other name.
    static bool ScenerySetNamed(const std::string& name, ScenerySet& out);
};

}  // namespace content

}  // namespace game
