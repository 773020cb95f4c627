// The endless road. Pieces are moved, never rebuilt: a piece the reference has left behind
// goes to the front with its magnet shown again and its obstacles solid again.
#include "game/traffic/HWY_RoadPooling.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/GameTags.h"

namespace game {

namespace {
// Pickups and obstacles a passed piece brings back when it moves to the front.
void RefreshPiece(rv::GameObject* piece) {
    for (rv::Transform* c : piece->transform()->children()) {
        rv::GameObject* g = c->gameObject();
        if (g->CompareTag(GameTags::Magnet)) g->SetActive(true);
        if (g->CompareTag(GameTags::Hardle))
            for (rv::Collider* col : g->GetComponentsInChildren<rv::Collider>(true)) col->SetEnabled(true);
        RefreshPiece(g);
    }
}
}  // namespace

void HWY_RoadPooling::OnDestroy() { Unregister(this); }

float HWY_RoadPooling::frontZ() const {
    float front = -1e30f;
    for (const auto& h : roadPieces)
        if (const rv::GameObject* g = h.Get())
            front = std::max(front, g->transform()->position().z + pieceLength);
    return front;
}

void HWY_RoadPooling::AdvanceRoad() {
    const rv::GameObject* ref = reference.Get();
    if (!ref || roadPieces.empty() || pieceLength <= 0.0f) return;
    const float z = ref->transform()->position().z;
    // Oldest first, so the pieces keep their order along the road; a bounded number of moves
    // per call, so a reference thrown far ahead catches up over a few frames.
    for (size_t n = 0; n < roadPieces.size() * 4; ++n) {
        rv::GameObject* rear = nullptr;
        for (const auto& h : roadPieces)
            if (rv::GameObject* g = h.Get();
                g && (!rear || g->transform()->position().z < rear->transform()->position().z))
                rear = g;
        if (!rear || rear->transform()->position().z + pieceLength >= z - keepBehind) return;
        glm::vec3 p = rear->transform()->position();
        p.z = frontZ();
        rear->transform()->SetPosition(p);
        RefreshPiece(rear);
        ++moves_;
    }
}

void HWY_RoadPooling::Update() { AdvanceRoad(); }

const rv::MethodTable& HWY_RoadPooling::Methods() const {
    static const rv::MethodTable table{RV_METHOD(HWY_RoadPooling, AdvanceRoad)};
    return table;
}

void HWY_RoadPooling::Describe(nlohmann::json& out) const {
    out["pieces"] = roadPieces.size();
    out["moves"] = moves_;
    out["frontZ"] = roadPieces.empty() ? 0.0f : frontZ();
}

}  // namespace game
