// Traffic car templates and their pools. Meshes are shared; each car made from a template
// gets its own paint material so a realign repaints only that car.
#include "game/scenes/TrafficPoolBuilder.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/sound/GameSounds.h"
#include "game/core/GameTags.h"
#include "game/scenery/MeshLod.h"
#include "game/scenes/HighwayMeshes.h"
#include "game/traffic/HWY_Pool.h"
#include "game/traffic/HWY_Properties.h"
#include "game/traffic/HWY_TrafficCarController.h"
#include "game/traffic/HWY_TrafficCarTwoController.h"
#include "game/traffic/HWY_TrafficPooling.h"
#include "game/traffic/TrafficTuning.h"
#include "kits/vehicle/BlobShadow.h"

namespace game {

using content::CarMeshes;
using content::RoadMeshes;
using content::TrafficBody;
using rv::GameObject;

namespace {
// Builds the one-way and two-way traffic objects, gives their pool components lane markers, and
// fills them with car templates. A template is a closure: no car exists until it is called, and
// each call makes a new root with a body, wheels, paint and controller. Meshes are shared between
// those cars, while the paint material is created inside the closure. A single serial counter runs
// through the templates of both objects.
constexpr float kTrafficLift = 0.05f;  // m: traffic bodies float this high so they never rub the road
constexpr float kParkedZ = -2000.0f;   // m: where pooled cars wait before their first realign

// Paints from the tuning replace the built-in ones entirely; the two lists are not merged. The
// result can be empty only when there are no built-in paints either, a case the template handles
// with white.
std::vector<glm::vec4> Palette(const TrafficTuning& tune) {
    if (!tune.paints.empty()) return tune.paints;
    std::vector<glm::vec4> p;
    for (int i = 0; i < CarMeshes::TrafficPaintCount(); ++i) p.push_back(CarMeshes::TrafficPaint(i));
    return p;
}

// The lamps a braking traffic car shows over its rear: two lamps wider and taller than the
// tail lights beside the plate and a third, high in the middle, in a bright unlit red, so a
// braking car changes its shape and not only its tint.
std::shared_ptr<rv::Mesh> BrakeLightsMesh(const content::CarModel& model) {
    rv::MeshBuilder b;
    const glm::vec4 lamp = rv::MeshBuilder::Hex(0xff5a44);
    const float z = model.rearPlate.z - 0.04f, y = model.rearPlate.y + 0.2f;
    const float x = std::max(0.3f, model.size.x * 0.5f - 0.28f);
    for (float side : {-1.0f, 1.0f}) b.AddBox({side * x, y, z}, {0.48f, 0.22f, 0.05f}, lamp);
    b.AddBox({0, std::min(model.size.y - 0.12f, y + 0.55f), z}, {0.6f, 0.08f, 0.05f}, lamp);
    return rv::Mesh::Create(b.ToMeshData(), "BrakeLights");
}

// A traffic car template: root with the body on a child "Body" (the part contacts see, so
// a crash moves the car root, the collider's parent), wheels, and its own paint.
rv::Prefab TrafficCarPrefab(const TrafficTuning::Entry& e, bool oneWayController, bool oncoming,
                            HighwayMeshes& m, const std::vector<glm::vec4>& palette,
                            std::shared_ptr<int> serial) {
    const HighwayMeshes::Car& car = m.Traffic(e.body);
    const bool meshes = m.on;
    auto lit = m.lit;
    const std::string bodyName = TrafficTuning::BodyName(e.body);
    const float speed = e.speed;
    // Trucks and buses are not knocked away by the shield: they cost a hit point.
    const bool knockable = e.body != TrafficBody::Truck && e.body != TrafficBody::Bus;
    std::shared_ptr<rv::Mesh> brakeMesh = meshes ? BrakeLightsMesh(car.model) : nullptr;
    auto brakeLit = rv::Material::Create(rv::ShaderKind::Unlit, glm::vec4(1.0f), "BrakeLights");
    return [car, meshes, lit, bodyName, speed, knockable, oneWayController, oncoming, palette, serial,
            brakeMesh, brakeLit]() {
        const int trafficLayer = HWY_Properties::Get().TrafficLayer();
        GameObject* root = GameObject::Create(bodyName + "_" + std::to_string((*serial)++));
        root->transform()->SetPositionAndRotation(
            {RoadMeshes::LaneX[oncoming ? 0 : 3], kTrafficLift, kParkedZ},
            rv::Transform::Euler({0.0f, oncoming ? 180.0f : 0.0f, 0.0f}));
        auto* rb = root->AddComponent<rv::Rigidbody>();
        rb->SetMass(1200.0f);
        rb->SetUseGravity(false);
        GameObject* body = GameObject::Create("Body", root->transform());
        if (knockable) body->SetTag(GameTags::Traffic);
        auto* box = body->AddComponent<rv::BoxCollider>();
        box->SetSize(car.model.colliderSize);
        box->SetCenter(car.model.colliderCenter);
        auto paint = rv::Material::Create(rv::ShaderKind::Lit, palette.empty() ? glm::vec4(1.0f) : palette[0],
                                          "TrafficPaint");
        MeshLod* lod = nullptr;
        if (meshes) {
            AddHighwayMesh(body, car.body, paint);
            GameObject* d = GameObject::Create("Details", body->transform());
            AddHighwayMesh(d, car.details, lit);
            lod = root->AddComponent<MeshLod>();
            lod->lod = MeshLod::ForTrafficCars();
            lod->Add(body->GetComponent<rv::MeshRenderer>(), car.farBody);
            lod->Add(d->GetComponent<rv::MeshRenderer>(), car.farDetails);
        }
        // Made without meshes too, so a headless run's dump shows when a car brakes.
        GameObject* brake = GameObject::Create("BrakeLights", body->transform());
        AddHighwayMesh(brake, brakeMesh, brakeLit);
        brake->SetActive(false);
        if (meshes) {
            rv::vehicle::BlobShadow::AddOnFlatGround(root, {car.model.size.x + 0.4f, car.model.size.z + 0.8f},
                                                     0.0f, 0.55f);
        }
        std::vector<rv::Handle<GameObject>> wheels;
        for (int w = 0; w < 4; ++w) {
            GameObject* wheel = GameObject::Create("Wheel_" + std::to_string(w), root->transform());
            wheel->transform()->SetLocalPosition(car.model.wheelPositions[static_cast<size_t>(w)]);
            if (meshes) {
                AddHighwayMesh(wheel, car.wheel, lit);
                lod->Add(wheel->GetComponent<rv::MeshRenderer>(), car.farWheel);
            }
            wheels.push_back(wheel);
        }
        TrafficCarBase* ctrl = nullptr;
        if (oneWayController) {
            auto* c = root->AddComponent<HWY_TrafficCarController>();
            GameObject* arrow = GameObject::Create("arrowCrash", root->transform());
            arrow->transform()->SetLocalPosition({0.0f, car.model.size.y + 0.6f, 0.0f});
            if (meshes) {
                rv::MeshBuilder b;
                b.AddCone({0.0f, 0.0f, 0.0f}, 0.35f, -0.7f, 8, rv::MeshBuilder::Hex(0xE53935));
                AddHighwayMesh(arrow, rv::Mesh::Create(b.ToMeshData(), "CrashArrow"), lit);
            }
            arrow->SetActive(false);
            c->arrowCrash = arrow;
            ctrl = c;
        } else {
            ctrl = root->AddComponent<HWY_TrafficCarTwoController>();
        }
        ctrl->maximumSpeed = speed;
        ctrl->lastYPosition = kTrafficLift;
        ctrl->debugThisVal = true;  // a hit car rolls to a stop and stays there
        ctrl->wheelModels = wheels;
        ctrl->materialCAr = paint;
        ctrl->carColor = palette;
        ctrl->engineSound = game::GameSounds::Get("EngineLoop");
        ctrl->bodyCollider = box;
        ctrl->brakeLights = brake;
        // The one-way controller keeps the template's layers, so the template sets them.
        if (trafficLayer >= 0) root->SetLayerRecursively(trafficLayer);
        return root;
    };
}

void AddLines(TrafficPoolBase* pool, std::initializer_list<int> lanes) {
    for (int l : lanes) {
        GameObject* g = GameObject::Create("Line_" + std::to_string(l), pool->transform());
        g->transform()->SetLocalPosition({RoadMeshes::LaneX[static_cast<size_t>(l)], 0.0f, 0.0f});
        pool->lines.push_back(g);
    }
}

void AddCars(TrafficPoolBase* pool, const std::vector<TrafficTuning::Entry>& entries, bool oneWayController,
             bool oncoming, HighwayMeshes& m, const std::vector<glm::vec4>& palette,
             const std::shared_ptr<int>& serial) {
    for (const auto& e : entries)
        pool->trafficCars.push_back(
            {TrafficCarPrefab(e, oneWayController, oncoming, m, palette, serial), e.count});
}
}  // namespace

TrafficPools TrafficPoolBuilder::Build(const TrafficTuning& tune, HighwayMeshes& m) {
    const auto palette = Palette(tune);
    auto serial = std::make_shared<int>(0);  // car names count up over both pools
    TrafficPools p;
    p.OneWayTrafficPool = GameObject::Create("OneWayTrafficPool");
    p.oneWayPooling = p.OneWayTrafficPool->AddComponent<HWY_TrafficPooling>();
    AddLines(p.oneWayPooling, {0, 1, 2, 3});
    AddCars(p.oneWayPooling, tune.oneWay, true, false, m, palette, serial);
    p.OneWayTrafficPool->SetActive(false);

    p.TwoWayTrafficPool = GameObject::Create("TwoWayTrafficPool");
    p.twoWayPooling = p.TwoWayTrafficPool->AddComponent<HWY_TrafficPooling>();
    AddLines(p.twoWayPooling, {2, 3});
    // The two flags are separate choices: controller type, then direction. Same-way cars keep the
    // one-way controller even on the two-way road; the oncoming ones below take the other
    // controller and start turned around.
    AddCars(p.twoWayPooling, tune.twoWaySameWay, true, false, m, palette, serial);
    p.twoWayPool = p.TwoWayTrafficPool->AddComponent<HWY_Pool>();
    AddLines(p.twoWayPool, {0, 1});
    AddCars(p.twoWayPool, tune.twoWayOncoming, false, true, m, palette, serial);
    p.TwoWayTrafficPool->SetActive(false);
    return p;
}

}  // namespace game
