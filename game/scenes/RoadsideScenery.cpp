// The roadside ring. A handful of strip meshes is shared round the ring so the land does
// not visibly repeat every strip, yet building costs only a few meshes per location.
#include "game/scenes/RoadsideScenery.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/meshes/SceneryMeshes.h"
#include "game/core/GameTags.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/ChaseCamera.h"

namespace game {

using content::RoadMeshes;
using content::SceneryMeshes;

namespace {

// Lays a row of land strips along the road and keeps it around the player by moving strips in
// whole laps of the row. Build makes a small set of near and far meshes, then creates the strips
// and records each one's variant and detail level in lists that share the strips' index. Each
// LateUpdate finds a reference z, recycles strips against it and then swaps meshes where the
// detail level changed. Moving a strip carries its tunnel and triggers, which are its children.
constexpr int kStripVariants = 5;

// Hangs one tunnel under a strip, whose origin is at its near end. The meshes and materials are
// shared, so each further tunnel adds only objects and colliders.
void AddTunnel(rv::GameObject* strip, const std::shared_ptr<rv::Mesh>& mesh,
               const std::shared_ptr<rv::Mesh>& inside, const std::shared_ptr<rv::Material>& lit,
               const std::shared_ptr<rv::Material>& lamplit) {
    rv::GameObject* tunnel = rv::GameObject::Create("Tunnel", strip->transform());
    tunnel->AddComponent<rv::MeshRenderer>(mesh, lit);
    // The inside is lit by its lamps, not the sun: its own object, drawn unlit.
    rv::GameObject* in = rv::GameObject::Create("TunnelInside", tunnel->transform());
    in->AddComponent<rv::MeshRenderer>(inside, lamplit);
    // Thin trigger walls across the carriageway at both portals.
    const glm::vec3 size{2.0f * RoadMeshes::KerbHalfWidth, RoadMeshes::TunnelHeight, 1.0f};
    for (int end = 0; end < 2; ++end) {
        const char* tag = end == 0 ? GameTags::TunnelStart : GameTags::TunnelEnd;
        rv::GameObject* t = rv::GameObject::Create(tag, tunnel->transform());
        t->SetTag(tag);
        // Raising the box by half its height puts its base on the road. The half-metre inset keeps
        // the 1 m thick walls flush with the strip's ends and inside it.
        t->transform()->SetLocalPosition({0.0f, size.y * 0.5f, end == 0 ? 0.5f : RoadMeshes::Length - 0.5f});
        auto* box = t->AddComponent<rv::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(true);
    }
}

}  // namespace

RoadsideScenery* RoadsideScenery::Build(rv::GameObject* parent, const content::LocationStyle& style,
                                        int count, float startZ, int tunnelEvery, bool twoWay) {
    // Keeps the ring non-empty and bounded: a count of 0 gives 1 strip and 100 gives 64.
    count = std::clamp(count, 1, 64);
    auto lit = rv::Material::Create(rv::ShaderKind::Lit, glm::vec4(1.0f), "RoadsideLit");
    auto* ring = parent->AddComponent<RoadsideScenery>();
    for (int v = 0; v < kStripVariants; ++v) {
        const uint32_t seed = 17u + static_cast<uint32_t>(v) * 31u;
        ring->nearMeshes.push_back(
            rv::Mesh::Create(SceneryMeshes::Roadside(style, seed), "Roadside_" + std::to_string(v)));
        // The same seed as the near mesh keeps the land's layout matched when a strip changes
        // version.
        ring->farMeshes.push_back(rv::Mesh::Create(SceneryMeshes::Roadside(style, seed, content::Detail::Far),
                                                   "RoadsideFar_" + std::to_string(v)));
    }
    std::shared_ptr<rv::Mesh> tunnelMesh, insideMesh;
    std::shared_ptr<rv::Material> lamplit;
    // Tunnel assets are made only when needed; a zero or negative interval leaves these pointers
    // empty and no strip uses them.
    if (tunnelEvery > 0) {
        tunnelMesh = rv::Mesh::Create(RoadMeshes::Tunnel(style), "Tunnel");
        insideMesh = rv::Mesh::Create(RoadMeshes::TunnelInside(twoWay, style), "TunnelInside");
        lamplit = rv::Material::Create(rv::ShaderKind::Unlit, glm::vec4(1.0f), "TunnelLamplit");
    }

    for (int i = 0; i < count; ++i) {
        rv::GameObject* strip = rv::GameObject::Create("Roadside_" + std::to_string(i), parent->transform());
        const float z = startZ + static_cast<float>(i) * RoadMeshes::Length;
        strip->transform()->SetPosition({0.0f, 0.0f, z});
        // Stepping by 3 through 5 variants gives 0, 3, 1, 4, 2 and then repeats, so all five
        // appear before one returns. A new variant count must not be a multiple of 3, or only some
        // variants would be used.
        const int variant = (i * 3) % kStripVariants;
        // Until the car is known, strips by the start are near and the rest far.
        const int level = ring->lod.Choose(RoadsideLod::StripDistance(z, RoadMeshes::Length, 0.0f), -1);
        strip->AddComponent<rv::MeshRenderer>(level == 0 ? ring->nearMeshes[static_cast<size_t>(variant)]
                                                         : ring->farMeshes[static_cast<size_t>(variant)],
                                              lit);
        // The first test also guards the modulo against a zero interval. With an interval of 4,
        // strips 3, 7 and 11 get tunnels, so the first strip stays open unless the interval is 1.
        if (tunnelEvery > 0 && i % tunnelEvery == tunnelEvery - 1)
            AddTunnel(strip, tunnelMesh, insideMesh, lit, lamplit);
        ring->strips.push_back(strip);
        // The three lists must grow together, as ChooseDetail reads them with one index.
        ring->variantOf.push_back(variant);
        ring->levelOf.push_back(level);
    }
    ring->pieceLength = RoadMeshes::Length;
    return ring;
}

// Leaves z untouched when it returns false, so callers must check the result before using it.
bool RoadsideScenery::ReferenceZ(float& z) {
    if (auto* car = rv::vehicle::CarController::playerVehicle.Get()) {
        z = car->transform()->position().z;
        return true;
    }
    if (auto* chase = rv::vehicle::ChaseCamera::current.Get()) {
        if (rv::Transform* t = chase->target()) {
            z = t->position().z;
            return true;
        }
    }
    return false;
}

void RoadsideScenery::Recycle(float referenceZ) {
    // Written as a negated comparison so a NaN length is refused as well as zero or less. A zero
    // span would leave the loops below adding nothing lap after lap.
    if (!std::isfinite(referenceZ) || strips.empty() || !(pieceLength > 0.0f)) return;
    const float span = pieceLength * static_cast<float>(strips.size());
    for (auto& s : strips) {
        if (!s) continue;
        rv::Transform* t = s->transform();
        glm::vec3 p = t->position();
        // A big jump (a reset or a teleport) may need several laps; the loop is bounded by
        // the distance, so bound it explicitly too.
        for (int lap = 0; lap < 1000 && p.z + pieceLength < referenceZ - keepBehind; ++lap) p.z += span;
        // Brings strips back when the reference moves backwards. A strip just moved forward cannot
        // qualify here, since one lap back its far end would again be behind the limit, so the
        // loops do not undo each other.
        for (int lap = 0; lap < 1000 && p.z - span > referenceZ - keepBehind; ++lap) p.z -= span;
        if (p != t->position()) t->SetPosition(p);
    }
}

void RoadsideScenery::ChooseDetail(float referenceZ) {
    if (!std::isfinite(referenceZ)) return;
    for (size_t i = 0; i < strips.size() && i < levelOf.size(); ++i) {
        rv::GameObject* s = strips[i].Get();
        if (!s) continue;
        const float d = RoadsideLod::StripDistance(s->transform()->position().z, pieceLength, referenceZ);
        // The current level goes in with the distance; Build passes -1 because a new strip has
        // none yet.
        const int level = lod.Choose(d, levelOf[i]);
        if (level == levelOf[i]) continue;
        levelOf[i] = level;
        const auto& meshes = level == 0 ? nearMeshes : farMeshes;
        const size_t v = static_cast<size_t>(variantOf[i]);
        // Only the strip's own land mesh changes; a tunnel has its own renderers and keeps its
        // look at either level.
        if (auto* r = s->GetComponent<rv::MeshRenderer>(); r && v < meshes.size()) r->mesh = meshes[v];
    }
}

void RoadsideScenery::LateUpdate() {
    float z = 0.0f;
    if (!ReferenceZ(z)) return;
    // Recycling comes first so that detail is chosen from each strip's new place, not the one it
    // just left.
    Recycle(z);
    ChooseDetail(z);
}

void RoadsideScenery::Describe(nlohmann::json& out) const {
    out["strips"] = strips.size();
    out["pieceLength"] = pieceLength;
    int far = 0;
    // Each comparison adds 1 or 0, so this counts the strips at the far level.
    for (int l : levelOf) far += l == 1;
    out["farStrips"] = far;
}

}  // namespace game
