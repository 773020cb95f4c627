// Shared highway meshes.
#include "game/scenes/HighwayMeshes.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/catalog/PlayerCars.h"
#include "game/content/meshes/PropMeshes.h"

namespace game {

using content::CarMeshes;
using content::RoadMeshes;

// Turns the content generators' mesh data into shared engine meshes and materials for one highway
// build. MakeRoad fills the road and prop slots in one go, while Traffic and Player build a car
// the first time it is asked for and hand out the stored one afterwards. All three read `on`, so
// it must be set before the first call: a car made with `on` false stays without meshes in the
// cache.
std::shared_ptr<rv::Material> HighwayLit(const glm::vec4& color, const char* name) {
    return rv::Material::Create(rv::ShaderKind::Lit, color, name);
}

void AddHighwayMesh(rv::GameObject* g, const std::shared_ptr<rv::Mesh>& mesh,
                    const std::shared_ptr<rv::Material>& mat) {
    if (mesh) g->AddComponent<rv::MeshRenderer>(mesh, mat);
}

std::shared_ptr<rv::Mesh> HighwayBoxMesh(const glm::vec3& size, const glm::vec4& color, const char* name) {
    rv::MeshBuilder b;
    b.AddBox(glm::vec3(0.0f), size, color);
    return rv::Mesh::Create(b.ToMeshData(), name);
}

// With `on` false the slots stay null, which AddHighwayMesh accepts, so builders need no separate
// check for a missing mesh.
void HighwayMeshes::MakeRoad(const content::LocationStyle& loc) {
    if (!on) return;
    road[0] = rv::Mesh::Create(RoadMeshes::RoadPiece(false, loc), "RoadPiece");
    road[1] = rv::Mesh::Create(RoadMeshes::RoadPiece(true, loc), "RoadPieceTwoWay");
    barrierL = rv::Mesh::Create(RoadMeshes::Barrier(true), "LeftBarrier");
    barrierR = rv::Mesh::Create(RoadMeshes::Barrier(false), "RightBarrier");
    tunnel = rv::Mesh::Create(RoadMeshes::Tunnel(loc), "Tunnel");
    // Index 1 holds the two-way markings, the same order as `road`, so one twoWay ? 1 : 0 picks a
    // matching pair.
    for (int k = 0; k < 2; ++k)
        tunnelInside[k] = rv::Mesh::Create(RoadMeshes::TunnelInside(k == 1, loc), "TunnelInside");
    lamplit = rv::Material::Create(rv::ShaderKind::Unlit, glm::vec4(1.0f), "TunnelLamplit");
    coin = rv::Mesh::Create(content::PropMeshes::Coin(), "Coin");
    coinFar = rv::Mesh::Create(content::PropMeshes::Coin(content::Detail::Far), "CoinFar");
    magnet = rv::Mesh::Create(content::PropMeshes::Magnet(), "Magnet");
    cone = rv::Mesh::Create(content::PropMeshes::TrafficCone(), "TrafficCone");
    barrel = rv::Mesh::Create(content::PropMeshes::Barrel(), "Barrel");
}

// The parameter is moved into c.model first, so everything after that must read c.model, not
// `model`.
HighwayMeshes::Car HighwayMeshes::Make(content::CarModel model) const {
    Car c;
    c.model = std::move(model);
    if (on) {
        c.body = rv::Mesh::Create(c.model.body, c.model.name + "_Body");
        c.details = rv::Mesh::Create(c.model.details, c.model.name + "_Details");
        c.wheel = rv::Mesh::Create(c.model.wheel, c.model.name + "_Wheel");
    }
    return c;
}

// The returned reference stays good while more cars are added, because std::map does not move its
// entries on insertion.
const HighwayMeshes::Car& HighwayMeshes::Traffic(content::TrafficBody b) {
    const int key = static_cast<int>(b);
    auto it = traffic_.find(key);
    if (it != traffic_.end()) return it->second;
    Car c = Make(CarMeshes::TrafficCar(b));
    if (on) {
        // Only the meshes of the far model are kept; the measures callers read come from the near
        // one in c.model.
        const content::CarModel far = CarMeshes::TrafficCar(b, glm::vec4(0.0f), content::Detail::Far);
        c.farBody = rv::Mesh::Create(far.body, far.name + "_FarBody");
        c.farDetails = rv::Mesh::Create(far.details, far.name + "_FarDetails");
        c.farWheel = rv::Mesh::Create(far.wheel, far.name + "_FarWheel");
    }
    return traffic_.emplace(key, std::move(c)).first->second;
}

// The model and its rim suffix are settled on the first call for an index; a rim chosen later does
// not change the stored car.
const HighwayMeshes::Car& HighwayMeshes::Player(int i) {
    auto it = player_.find(i);
    if (it != player_.end()) return it->second;
    Car c = Make(PlayerCars::Model(i));
    // The rim is in the wheel's name too, so what the road car wears can be read back.
    if (const int rim = PlayerCars::RimIndex(i); rim > 0 && c.wheel)
        c.wheel->name += "_Rim" + std::to_string(rim);
    return player_.emplace(i, std::move(c)).first->second;
}

}  // namespace game
