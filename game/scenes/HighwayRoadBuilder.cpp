// Road pieces, one road length each, laid end to end from one length behind the start.
#include "game/scenes/HighwayRoadBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameTags.h"
#include "game/driving/CoinsMovment.h"
#include "game/driving/TriggerEnterCar.h"
#include "game/scenery/MeshLod.h"
#include "game/scenes/HighwayMeshes.h"
#include "game/traffic/HWY_RoadPooling.h"
#include "game/traffic/TrafficTuning.h"

namespace game {

using content::RoadMeshes;
using rv::GameObject;
using rv::Transform;

namespace {
// Builds the row of road pieces and hands them, in order, to the pooling component that owns their
// parent object. Each piece is a parent at its own start edge, with ground, barriers, triggers,
// coins and extras as children in local coordinates, so moving the piece moves everything on it.
// Which extras a piece gets depends only on its index and the tuning, so the same inputs give the
// same layout. Colliders and triggers are made even when meshes are off, which keeps the physics
// the same without rendering.
constexpr float kCoinHeight = 1.0f;  // m above the road

GameObject* TriggerBox(const std::string& name, Transform* parent, const glm::vec3& at, const glm::vec3& size,
                       const std::string& tag) {
    GameObject* g = GameObject::Create(name, parent);
    g->SetTag(tag);
    g->transform()->SetLocalPosition(at);
    auto* c = g->AddComponent<rv::BoxCollider>();
    c->SetSize(size);
    c->SetIsTrigger(true);
    return g;
}

// The mesh is optional but the sphere trigger is not, so a pickup can still be collected when
// nothing is drawn.
GameObject* Pickup(const char* name, const char* tag, Transform* parent, const glm::vec3& at,
                   const std::shared_ptr<rv::Mesh>& mesh, const HighwayMeshes& m, float radius) {
    GameObject* g = GameObject::Create(name, parent);
    g->SetTag(tag);
    g->transform()->SetLocalPosition(at);
    if (m.on) AddHighwayMesh(g, mesh, m.lit);
    auto* sc = g->AddComponent<rv::SphereCollider>();
    sc->SetRadius(radius);
    sc->SetIsTrigger(true);
    return g;
}

GameObject* BuildRoadPiece(int index, bool twoWay, bool tunnel, const TrafficTuning& tune, HighwayMeshes& m,
                           Transform* parent) {
    const float L = RoadMeshes::Length;
    GameObject* p = GameObject::Create("RoadPiece_" + std::to_string(index), parent);
    p->SetTag(GameTags::Road);
    // Piece 0 starts at -L, piece 1 at 0 and piece 2 at L, so the origin has a full piece behind
    // it.
    p->transform()->SetLocalPosition({0.0f, 0.0f, static_cast<float>(index - 1) * L});
    // Indexing the map inserts a null entry when the key is absent, which is why `m` cannot be
    // const here; AddHighwayMesh then adds no renderer.
    if (m.on) AddHighwayMesh(p, m.road[twoWay ? 1 : 0], m.lit);
    auto* ground = p->AddComponent<rv::BoxCollider>();
    ground->SetSize({2.0f * RoadMeshes::BarrierX + 2.0f, 1.0f, L});
    // The box is 1 m thick and centred 0.5 m down, so its top lies at the road surface, y = 0. The
    // half-length offset makes it run from 0 to L, meeting the next piece's ground without a gap.
    ground->SetCenter({0.0f, -0.5f, L * 0.5f});
    for (bool left : {true, false}) {
        const char* name = left ? GameTags::LeftBarrier : GameTags::RightBarrier;
        GameObject* b = GameObject::Create(name, p->transform());
        b->SetTag(name);
        if (m.on) AddHighwayMesh(b, left ? m.barrierL : m.barrierR, m.lit);
        auto* bc = b->AddComponent<rv::BoxCollider>();
        bc->SetCenter(RoadMeshes::BarrierColliderCenter(left));
        bc->SetSize(RoadMeshes::BarrierColliderSize());
    }
    // The advance trigger across the road at the piece's start (the engine's default tag).
    GameObject* trig = TriggerBox("RoadTrigger", p->transform(), {0.0f, 2.0f, 1.0f},
                                  {2.0f * RoadMeshes::KerbHalfWidth, 4.0f, 2.0f}, "Untagged");
    auto* tec = trig->AddComponent<TriggerEnterCar>();

    // A row of coins in one lane, the lane changing from piece to piece.
    const float laneX = RoadMeshes::LaneX[static_cast<size_t>((index * 3 + 1) % RoadMeshes::LaneCount)];
    // Coins stand 5 m apart from 12 m in: coin 0 at 12, coin 3 at 27. Nothing here limits the row
    // to the piece, so coinsPerPiece has to keep 12 + 5 * (count - 1) below L.
    for (int c = 0; c < tune.coinsPerPiece; ++c) {
        GameObject* coin =
            Pickup(("Coin_" + std::to_string(c)).c_str(), GameTags::coin, p->transform(),
                   {laneX, kCoinHeight, 12.0f + static_cast<float>(c) * 5.0f}, m.coin, m, 0.6f);
        coin->AddComponent<CoinsMovment>();
        if (m.on) {
            auto* lod = coin->AddComponent<MeshLod>();
            // The far mesh is paired with the renderer Pickup has just added, so this must come
            // after that call.
            lod->lod = MeshLod::ForCoins();
            lod->Add(coin->GetComponent<rv::MeshRenderer>(), m.coinFar);
        }
        // The piece's own advance trigger holds its coins, so each trigger knows only the coins of
        // its piece.
        tec->coinMove.push_back(coin);
    }
    // The test for a positive interval comes first because a zero one would divide by zero; zero
    // simply turns magnets off. An interval of 4 picks pieces 3, 7 and 11.
    if (tune.magnetEvery > 0 && index % tune.magnetEvery == tune.magnetEvery - 1) {
        const float x = RoadMeshes::LaneX[static_cast<size_t>((index + 2) % RoadMeshes::LaneCount)];
        Pickup("MagnetPickup", GameTags::Magnet, p->transform(), {x, kCoinHeight, L * 0.7f}, m.magnet, m,
               0.8f);
    }
    // The quotient numbers the obstacles, so the sides alternate whatever the interval: with 4,
    // pieces 3, 7 and 11 give 0, 1 and 2, hence left, right, left.
    if (tune.obstacleEvery > 0 && index % tune.obstacleEvery == tune.obstacleEvery - 1) {
        // On the hard shoulder: only a car that leaves the carriageway meets it.
        const bool left = (index / tune.obstacleEvery) % 2 == 0;
        GameObject* ob = GameObject::Create("Obstacle", p->transform());
        ob->SetTag(GameTags::Hardle);
        ob->transform()->SetLocalPosition(
            {(left ? -1.0f : 1.0f) * (RoadMeshes::CarriagewayHalfWidth + 0.8f), 0.0f, L * 0.4f});
        if (m.on) AddHighwayMesh(ob, (index % 3 == 0) ? m.barrel : m.cone, m.lit);
        auto* bc = ob->AddComponent<rv::BoxCollider>();
        bc->SetSize({0.8f, 1.0f, 0.8f});
        // Raised by half its height so the box stands on the road instead of sinking into it.
        bc->SetCenter({0.0f, 0.5f, 0.0f});
    }
    if (tunnel) {
        GameObject* t = GameObject::Create("Tunnel", p->transform());
        if (m.on) {
            AddHighwayMesh(t, m.tunnel, m.lit);
            AddHighwayMesh(GameObject::Create("TunnelInside", t->transform()), m.tunnelInside[twoWay ? 1 : 0],
                           m.lamplit);
        }
        // Each mouth trigger is 1 m deep and centred half a metre inside its end, covering 0 to 1
        // and L - 1 to L, so neither reaches into a neighbouring piece.
        const glm::vec3 size{2.0f * RoadMeshes::KerbHalfWidth, RoadMeshes::TunnelHeight, 1.0f};
        TriggerBox("TunnelStart", t->transform(), {0.0f, size.y * 0.5f, 0.5f}, size, GameTags::TunnelStart);
        TriggerBox("TunnelEnd", t->transform(), {0.0f, size.y * 0.5f, L - 0.5f}, size, GameTags::TunnelEnd);
    }
    return p;
}
}  // namespace

HighwayRoad HighwayRoadBuilder::Build(const TrafficTuning& tune, bool twoWay, bool tunnels, HighwayMeshes& m,
                                      const std::function<void(GameObject*, int)>& decorate) {
    HighwayRoad r;
    r.roadPoolGO = GameObject::Create("HWY_RoadPooling");
    r.roadPooling = r.roadPoolGO->AddComponent<HWY_RoadPooling>();
    // Must equal the spacing BuildRoadPiece uses to place the pieces.
    r.roadPooling->pieceLength = RoadMeshes::Length;
    for (int i = 0; i < tune.roadPieces; ++i) {
        // An interval of 5 puts tunnels on pieces 4 and 9; zero or less gives none, even with
        // `tunnels` set.
        const bool tunnel = tunnels && tune.tunnelEvery > 0 && i % tune.tunnelEvery == tune.tunnelEvery - 1;
        GameObject* piece = BuildRoadPiece(i, twoWay, tunnel, tune, m, r.roadPoolGO->transform());
        r.roadPieces.push_back(piece);
        r.roadPooling->roadPieces.push_back(piece);
        // An empty function is allowed. The piece is already complete and in both lists when the
        // callback sees it.
        if (decorate) decorate(piece, i);
    }
    return r;
}

}  // namespace game
