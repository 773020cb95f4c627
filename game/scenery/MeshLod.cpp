// Near/far mesh swaps by the distance to the camera.
#include "game/scenery/MeshLod.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace game {

// Half the picture's height spans metres × tan(half the view) at a given distance; solving for the
// distance gives this formula. For ForCoins, 0.015 m at half a pixel with the default view is
// 0.015 × 360 / (0.601 × 0.5), about 18 m; ForTrafficCars gets about 36 m.
float MeshLod::DistanceFor(float metres, float pixels, float fieldOfViewDegrees, float screenHeightPixels) {
    const float halfTan = std::tan(glm::radians(fieldOfViewDegrees) * 0.5f);
    // Written as negated comparisons so that NaN also ends here, as zero and negative values do,
    // before the division.
    if (!(pixels > 0.0f) || !(halfTan > 0.0f)) return 0.0f;
    return metres * (screenHeightPixels * 0.5f) / (halfTan * pixels);
}

namespace {
RoadsideLod Beyond(float distance, float band) {
    RoadsideLod l;
    l.hysteresis = band;
    l.farFrom = distance + band * 0.5f;
    return l;
}
}  // namespace

RoadsideLod MeshLod::ForCoins() { return Beyond(DistanceFor(0.015f, 0.5f), 4.0f); }

RoadsideLod MeshLod::ForTrafficCars() { return Beyond(DistanceFor(0.06f, 1.0f), 8.0f); }

void MeshLod::Add(rv::MeshRenderer* r, std::shared_ptr<rv::Mesh> far) {
    if (!r || !far) return;
    // The near mesh is whatever the renderer holds at this moment, so add a renderer while it
    // still has its full mesh.
    slots.push_back({r, r->mesh, std::move(far)});
}

void MeshLod::Show(int l) {
    level = l;
    for (Slot& s : slots)
        if (auto* r = s.renderer.Get()) r->mesh = l == 1 ? s.farMesh : s.nearMesh;
}

void MeshLod::LateUpdate() {
    rv::Camera* cam = rv::Camera::main();
    if (!cam || slots.empty()) return;
    const float d = glm::length(transform()->position() - cam->transform()->position());
    const int l = lod.Choose(d, level);
    if (l != level) Show(l);
}

}  // namespace game
