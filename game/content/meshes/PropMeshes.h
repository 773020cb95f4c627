// Gameplay props: the coin (gold disc, faces +Z, spins about Y), the magnet pickup (red U),
// road obstacles (tag "Hardle": traffic cone, barrel, striped barrier), spare parts and a
// low-poly zombie with separate limbs for animation. Props stand on y = 0; metres.
#pragma once
#include <glm/glm.hpp>

#include "engine/render/MeshData.h"
#include "game/content/meshes/SceneryMeshes.h"

namespace game {

namespace content {

// A zombie as six parts, each modelled around its own joint so that rotating a part's
// transform about its local X swings it naturally. Place part i at its pivot (zombie frame:
// origin between the feet, facing +Z).
struct ZombieModel {
    rv::MeshData torso;              // pivot at the hips
    rv::MeshData head;               // pivot at the neck
    rv::MeshData armLeft, armRight;  // pivots at the shoulders, hanging down (-Y)
    rv::MeshData legLeft, legRight;  // pivots at the hips, hanging down (-Y)
    glm::vec3 torsoPivot{0.0f}, headPivot{0.0f};
    glm::vec3 armLeftPivot{0.0f}, armRightPivot{0.0f};
    glm::vec3 legLeftPivot{0.0f}, legRightPivot{0.0f};
    float height = 1.8f;  // metres
};

class PropMeshes {
public:
    // 0.8 m across, centred at y = 0 (lift it in the scene). Detail::Far: the same discs with
    // half the sides, the face and the star flat on the rim's faces (no edges a few mm deep).
    static rv::MeshData Coin(Detail detail = Detail::Near);
    static rv::MeshData Magnet();       // 1 m tall U, centred at y = 0
    static rv::MeshData TrafficCone();  // 0.75 m
    static rv::MeshData Barrel();       // 1.0 m, orange and white bands
    static rv::MeshData RoadBarrier();  // 2.4 m wide striped barricade
    static rv::MeshData SpareTyre();
    static rv::MeshData Wrench();
    static rv::MeshData Gear();
};

}  // namespace content

}  // namespace game
