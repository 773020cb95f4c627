// Roadside scenery of the four scenery sets: buildings and street lights (city), snowy pines
// and snow banks (snow), dunes, cacti and rocks (desert), trees and bushes (forest), and
// a ready-made roadside strip per road piece. Objects stand on y = 0 with their footprint
// centred on the origin; metres.
#pragma once
#include <cstdint>

#include "engine/render/MeshData.h"
#include "game/content/meshes/RoadMeshes.h"

namespace game {

namespace content {

// How much of a shape to build: everything (near the camera), or an outline of a few
// faces for far away (merged parts, fewer segments, small things left out).
enum class Detail { Near = 0, Far = 1 };

class SceneryMeshes {
public:
    // City
    static rv::MeshData Building(int variant,
                                 Detail detail = Detail::Near);     // variants wrap; 4 styles, 10-40 m tall
    static rv::MeshData StreetLight(Detail detail = Detail::Near);  // 8 m pole, arm reaching towards +x
    // Snow
    static rv::MeshData SnowPine(int variant, Detail detail = Detail::Near);  // 5-9 m
    static rv::MeshData SnowBank(int variant, Detail detail = Detail::Near);
    // Desert
    static rv::MeshData Dune(int variant, Detail detail = Detail::Near);
    static rv::MeshData Cactus(int variant, Detail detail = Detail::Near);
    static rv::MeshData Rock(int variant, Detail detail = Detail::Near);
    // Forest
    static rv::MeshData Tree(int variant, Detail detail = Detail::Near);  // broadleaf, 6-10 m
    static rv::MeshData Bush(int variant, Detail detail = Detail::Near);

    // Ground plane and scattered scenery for both sides of one road piece (z = 0 ..
    // RoadMeshes::Length, beyond the barriers). Same seed, same strip; the far version of a
    // seed puts its outlines where the near version's shapes stand.
    // The style picks the scenery set and the ground and verge colours.
    static rv::MeshData Roadside(const LocationStyle& style, uint32_t seed, Detail detail = Detail::Near);
    // `m` without the faces no eye over the road can see: eyes anywhere along the road,
    // |x| <= roadHalfWidth, 0.3 m .. eyeTop m high. Backs turned away from the road,
    // undersides on the ground and faces under the ground go; the rest stays as it was.
    static rv::MeshData CullUnseenFromRoad(const rv::MeshData& m, float roadHalfWidth, float eyeTop);
};

}  // namespace content

}  // namespace game
