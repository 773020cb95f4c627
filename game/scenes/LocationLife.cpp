// Living scenery. The turbines are children of the roadside strips so they travel with the
// ring when it moves strips ahead of the car; one strip in two carries one.
#include "game/scenes/LocationLife.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/driving/NeedleHandler.h"
#include "game/scenery/MaterialRandomChanger.h"
#include "game/scenery/MeterialcolorChange.h"
#include "game/scenery/ObjectRotate.h"
#include "game/scenery/PoolManagerNox.h"
#include "game/scenery/WindRotate.h"
#include "game/scenery/takeScreenShot.h"
#include "game/scenes/LocationScene.h"

namespace game {

namespace {

constexpr float kTurbineX = 34.0f;     // m right of the road's centre
constexpr float kTowerHeight = 16.0f;  // m
constexpr float kBladeLength = 7.0f;   // m
constexpr int kSparkPoolSize = 12;

std::shared_ptr<rv::Mesh> TowerMesh() {
    rv::MeshBuilder b;
    b.AddFrustum({0, 0, 0}, 0.6f, 0.3f, kTowerHeight, 10, glm::vec4(1.0f));
    b.AddBox({0, kTowerHeight, 0.4f}, {1.0f, 1.0f, 2.2f}, glm::vec4(1.0f));  // nacelle
    return rv::Mesh::Create(b.ToMeshData(), "TurbineTower");
}

std::shared_ptr<rv::Mesh> BladesMesh() {
    rv::MeshBuilder b;
    // Three blades in the rotor's y-z plane, so turning about its own x axis spins them.
    b.AddBox({0, 0, 0}, {0.12f, kBladeLength, 0.5f}, glm::vec4(1.0f));
    rv::MeshData one = b.ToMeshData();
    rv::MeshBuilder all;
    for (int i = 0; i < 3; ++i)
        all.Append(one, rv::MeshBuilder::Trs({0, 0, 0}, {i * 120.0f, 0, 0}) *
                            rv::MeshBuilder::Trs({0, kBladeLength * 0.5f, 0}));
    return rv::Mesh::Create(all.ToMeshData(), "TurbineBlades");
}

void BuildReferencePoints(LocationSceneObjects& scene) {
    rv::GameObject* go = rv::GameObject::Create("NeedleHandler");
    auto* needles = go->AddComponent<NeedleHandler>();
    if (!scene.cameraParent) return;
    // Above and ahead of the driver, so the weather falls in view.
    for (bool snow : {false, true}) {
        rv::GameObject* ref =
            rv::GameObject::Create(snow ? "snowRefPos" : "rainRefPos", scene.cameraParent->transform());
        ref->transform()->SetLocalPosition({0, 12.0f, 25.0f});
        (snow ? needles->snowRefPos : needles->rainRefPos) = ref;
    }
}

void BuildTurbines(LocationSceneObjects& scene) {
    if (!scene.scenery) return;
    const auto tower = TowerMesh();
    const auto blades = BladesMesh();
    std::vector<std::shared_ptr<rv::Material>> towerLooks = {
        rv::Material::Create(rv::ShaderKind::Lit, rv::MeshBuilder::Hex(0xf2f2ee), "TurbineWhite"),
        rv::Material::Create(rv::ShaderKind::Lit, rv::MeshBuilder::Hex(0xd9dde3), "TurbineGrey"),
        rv::Material::Create(rv::ShaderKind::Lit, rv::MeshBuilder::Hex(0xe8e0cf), "TurbineCream")};
    auto bladeLook = rv::Material::Create(rv::ShaderKind::Lit, glm::vec4(1.0f), "TurbineBlade");
    rv::Transform* ring = scene.scenery->transform();
    int n = 0;
    for (rv::Transform* strip : ring->children()) {
        if (strip->gameObject()->name().rfind("Roadside_", 0) != 0 || n++ % 2 != 0) continue;
        rv::GameObject* t = rv::GameObject::Create("WindTurbine", strip);
        t->transform()->SetLocalPosition({kTurbineX, 0, 30.0f});
        t->AddComponent<rv::MeshRenderer>(tower, towerLooks[0]);
        t->AddComponent<MaterialRandomChanger>()->materials = towerLooks;
        // The hub turns slowly into the wind; the blades spin on it.
        rv::GameObject* hub = rv::GameObject::Create("Hub", t->transform());
        hub->transform()->SetLocalPosition({0, kTowerHeight, -0.9f});
        auto* yaw = hub->AddComponent<ObjectRotate>();
        yaw->speedVector = {0, 2.0f, 0};
        rv::GameObject* rotor = rv::GameObject::Create("Blades", hub->transform());
        rotor->transform()->SetLocalEulerAngles({0, 90.0f, 0});  // rotor axis along the road
        rotor->AddComponent<rv::MeshRenderer>(blades, bladeLook);
        rotor->AddComponent<WindRotate>();
    }
    // One tint for every blade of the location, the last palette entry kept spare.
    rv::GameObject* tint = rv::GameObject::Create("BladeTint", ring);
    auto* change = tint->AddComponent<MeterialcolorChange>();
    change->materials = {bladeLook};
    change->Colors = {rv::MeshBuilder::Hex(0xffffff), rv::MeshBuilder::Hex(0xf4d9c6),
                      rv::MeshBuilder::Hex(0xdfe8f0), rv::MeshBuilder::Hex(0xff0000)};
}

void BuildSparkPool() {
    rv::GameObject* go = rv::GameObject::Create("SparkPool");
    auto* pool = go->AddComponent<PoolManagerNox>();
    pool->NoOfObjectsToBeCreated = kSparkPoolSize;
    pool->NameToAppend = "Spark";
    pool->objectTemplate = [] {
        rv::GameObject* g = rv::GameObject::Create("Spark");
        auto* ps = g->AddComponent<rv::ParticleSystem>();
        ps->looping = false;
        ps->duration = 0.4f;
        ps->rateOverTime = 0;
        ps->bursts = {rv::ParticleBurst{0.0f, 24}};
        ps->shape = rv::ParticleShape::Cone;
        ps->startSpeed = {3.0f, 7.0f};
        ps->startLifetime = {0.2f, 0.45f};
        ps->startSize = {0.04f, 0.08f};
        ps->startColor = {1.0f, 0.8f, 0.3f, 1.0f};
        return g;
    };
}

}  // namespace

void LocationLife::Build(LocationSceneObjects& scene) {
    BuildReferencePoints(scene);
    BuildTurbines(scene);
    BuildSparkPool();
    rv::GameObject::Create("takeScreenShot")->AddComponent<takeScreenShot>();
}

}  // namespace game
