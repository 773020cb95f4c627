// Interim traffic side: a fixed stretch of highway and the chosen car, until the traffic
// scene builder (handler, road pool, traffic pools, player car templates) is in the tree.
#include "game/scenes/LocationTraffic.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/scenes/LocationScene.h"
#include "kits/vehicle/CarBuilder.h"
#include "kits/vehicle/CarTuningCatalog.h"
#include "kits/vehicle/ChaseCamera.h"

using content::RoadMeshes;

void LocationTraffic::Build(content::Location location, LocationSceneObjects& scene, DrivingSceneObjects&, bool) {
    auto lit = rv::Material::Create(rv::ShaderKind::Lit, glm::vec4(1.0f), "RoadLit");
    auto piece = rv::Mesh::Create(RoadMeshes::RoadPiece(false, location), "RoadPiece");
    auto barrierL = rv::Mesh::Create(RoadMeshes::Barrier(true), "LeftBarrier");
    auto barrierR = rv::Mesh::Create(RoadMeshes::Barrier(false), "RightBarrier");
    rv::GameObject* road = rv::GameObject::Create("Road");
    for (int i = -2; i < 60; ++i) {
        rv::GameObject* p = rv::GameObject::Create("RoadPiece_" + std::to_string(i + 2), road->transform());
        p->SetTag("Road");
        p->transform()->SetPosition({0, 0, static_cast<float>(i) * RoadMeshes::Length});
        p->AddComponent<rv::MeshRenderer>(piece, lit);
        auto* c = p->AddComponent<rv::BoxCollider>();
        c->SetSize({2 * RoadMeshes::BarrierX, 1.0f, RoadMeshes::Length});
        c->SetCenter({0, -0.5f, RoadMeshes::Length * 0.5f});
        for (bool left : {true, false}) {
            rv::GameObject* b = rv::GameObject::Create(left ? "LeftBarrier" : "RightBarrier", p->transform());
            b->SetTag(left ? "LeftBarrier" : "RightBarrier");
            b->AddComponent<rv::MeshRenderer>(left ? barrierL : barrierR, lit);
            auto* bc = b->AddComponent<rv::BoxCollider>();
            bc->SetCenter(RoadMeshes::BarrierColliderCenter(left));
            bc->SetSize(RoadMeshes::BarrierColliderSize());
        }
    }
    rv::vehicle::CarBuildOptions car;
    car.tuning = rv::vehicle::CarTuningCatalog::Shared().PlayerCar(rv::Settings::GetInt("CurrentCar"));
    car.position = {1.75f, 1.2f, 0.0f};
    car.keyboardInput = true;
    rv::GameObject* go = rv::vehicle::CarBuilder::Build(car);
    if (scene.chaseCamera) scene.chaseCamera->SetTarget(go->transform());
}

bool LocationTraffic::GameStarted() { return false; }
std::vector<LocationTraffic::CarReading> LocationTraffic::TrafficCars() { return {}; }
