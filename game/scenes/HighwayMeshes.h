// The meshes one highway build shares: road pieces, barriers, tunnel, props, and the
// traffic and player car models (made on first use, once per build). With `on` false
// nothing is made (bare physics, benchmarks) and the models only give their measures.
#pragma once
#include <glm/glm.hpp>
#include <map>
#include <memory>

#include "game/content/meshes/CarMeshes.h"
#include "game/content/meshes/RoadMeshes.h"

namespace rv {
class GameObject;
class Material;
class Mesh;
}  // namespace rv

namespace game {

std::shared_ptr<rv::Material> HighwayLit(const glm::vec4& color = glm::vec4(1.0f), const char* name = "Lit");
// A renderer of `mesh` on `g` (nothing when the mesh is null).
void AddHighwayMesh(rv::GameObject* g, const std::shared_ptr<rv::Mesh>& mesh,
                    const std::shared_ptr<rv::Material>& mat);
// A plain box mesh centred on the origin.
std::shared_ptr<rv::Mesh> HighwayBoxMesh(const glm::vec3& size, const glm::vec4& color, const char* name);

struct HighwayMeshes {
    bool on = true;
    std::shared_ptr<rv::Material> lit = HighwayLit();
    std::map<int, std::shared_ptr<rv::Mesh>> road;  // 0 one-way, 1 two-way
    std::shared_ptr<rv::Mesh> barrierL, barrierR, tunnel, coin, magnet, cone, barrel;
    std::shared_ptr<rv::Mesh> coinFar;          // drawn from kCoinFarFrom on (see MeshLod)
    std::shared_ptr<rv::Mesh> tunnelInside[2];  // one-way, two-way markings; drawn with `lamplit`
    std::shared_ptr<rv::Material> lamplit;
    struct Car {
        content::CarModel model;
        std::shared_ptr<rv::Mesh> body, details, wheel;
        std::shared_ptr<rv::Mesh> farBody, farDetails, farWheel;  // traffic only; null for others
    };

    // The road, barrier, tunnel and prop meshes in a location's style (when on).
    void MakeRoad(const content::LocationStyle& style);
    const Car& Traffic(content::TrafficBody body);
    const Car& Player(int index);

private:
    std::map<int, Car> traffic_;
    std::map<int, Car> player_;
    Car Make(content::CarModel model) const;
};

}  // namespace game
