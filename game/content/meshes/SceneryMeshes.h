// Roadside scenery of the four locations: buildings and street lights (city), snowy pines
// and snow banks (snow), dunes, cacti and rocks (desert), trees and bushes (forest), and
// a ready-made roadside strip per road piece. Objects stand on y = 0 with their footprint
// centred on the origin; metres.
#pragma once
#include <cstdint>

#include "engine/render/MeshData.h"
#include "game/content/meshes/RoadMeshes.h"

namespace content {

class SceneryMeshes {
public:
    // City
    static rv::MeshData Building(int variant);  // variants wrap; 4 styles, 10-40 m tall
    static rv::MeshData StreetLight();          // 8 m pole, arm reaching towards +x
    // Snow
    static rv::MeshData SnowPine(int variant);  // 5-9 m
    static rv::MeshData SnowBank(int variant);
    // Desert
    static rv::MeshData Dune(int variant);
    static rv::MeshData Cactus(int variant);
    static rv::MeshData Rock(int variant);
    // Forest
    static rv::MeshData Tree(int variant);  // broadleaf, 6-10 m
    static rv::MeshData Bush(int variant);

    // Ground plane and scattered scenery for both sides of one road piece (z = 0 ..
    // RoadMeshes::Length, beyond the barriers). Same seed, same strip.
    static rv::MeshData Roadside(Location location, uint32_t seed);
    // Sky colours for the location (linear RGBA): horizon and zenith, and fog colour.
    static glm::vec4 SkyHorizon(Location location);
    static glm::vec4 SkyZenith(Location location);
    static glm::vec4 FogColor(Location location);
};

}  // namespace content
