// Player cars for the highway. The kit builds the driving car (wheels, suspension,
// input); the garage model (the same body and paint the garage shows) and the run's effects
// hang under it.
#include "game/scenes/PlayerCarBuilder.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/catalog/PlayerCars.h"
#include "game/content/meshes/BoostFlameMeshes.h"
#include "game/content/meshes/CockpitMeshes.h"
#include "game/core/GameMode.h"
#include "game/core/GamePrefs.h"
#include "game/core/GameTags.h"
#include "game/driving/BoostFlames.h"
#include "game/driving/CrashImpact.h"
#include "game/driving/GoBLinkerCar.h"
#include "game/driving/Magnet.h"
#include "game/scenes/HighwayMeshes.h"
#include "game/traffic/Autopilot.h"
#include "game/traffic/DrivingAids.h"
#include "game/traffic/HWY_PlayerHandler.h"
#include "game/traffic/ShieldBubble.h"
#include "kits/vehicle/BlobShadow.h"
#include "kits/vehicle/CarBuilder.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/CarTuningCatalog.h"
#include "kits/vehicle/SteeringWheelModel.h"

namespace game {

using content::RoadMeshes;
using rv::GameObject;
using rv::Transform;

namespace {
// `at` is in the parent's frame, not the world's.
GameObject* Part(const std::string& name, Transform* parent, const glm::vec3& at) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform()->SetLocalPosition(at);
    return g;
}

// A one-shot effect that waits to be played: no looping, no start on awake and no steady rate.
// Each play gives the single burst of 24 particles at time 0.
rv::ParticleSystem* Burst(const std::string& name, Transform* parent, const glm::vec3& at,
                          const glm::vec4& color) {
    GameObject* g = Part(name, parent, at);
    auto* ps = g->AddComponent<rv::ParticleSystem>();
    ps->playOnAwake = false;
    ps->looping = false;
    ps->duration = 0.5f;
    ps->rateOverTime = 0.0f;
    ps->bursts.push_back({0.0f, 24});
    ps->startColor = color;
    ps->startSpeed = {2.0f, 5.0f};
    ps->startLifetime = {0.3f, 0.6f};
    ps->coneAngle = 60.0f;
    return ps;
}

}  // namespace

GameObject* PlayerCarBuilder::Build(int index, bool autopilot, HighwayMeshes& m) {
    const bool meshes = m.on;
    const rv::vehicle::CarTuning tuning = PlayerCars::Tuning(index);
    rv::vehicle::CarBuildOptions o;
    o.tuning = tuning;
    o.name = "PlayerCar";
    o.tag = GameTags::Player;
    o.position = {RoadMeshes::LaneX[2], 1.0f, kStartZ};
    o.meshes = false;  // the garage model below replaces the kit's box body
    o.keyboardInput = !autopilot;
    GameObject* car = rv::vehicle::CarBuilder::MakePrefab(o)();
    Transform* ct = car->transform();
    const float groundY = -tuning.bodyHeight * 0.5f;  // the model stands on the chassis floor line
    const HighwayMeshes::Car& model = m.Player(index);

    GameObject* third = Part("thirdPersonView", ct, {0.0f, groundY, 0.0f});
    GameObject* first = Part("firstPersonView", ct, {0.0f, groundY, 0.0f});
    const content::CockpitModel cockpit =
        content::CockpitMeshes::Build(model.model, PlayerCars::Paint(index));
    GameObject* hand = Part("driverHand", ct, cockpit.wheelCentre + glm::vec3(0.0f, groundY, 0.0f));
    GameObject* cam = Part("firstPersonCam", ct, model.model.driverSeat + glm::vec3(0.0f, groundY, 0.0f));
    // Over the model's own plate, a centimetre proud of it.
    GameObject* plate = Part("numberPlate", ct, model.model.rearPlate + glm::vec3(0.0f, groundY, -0.01f));
    if (meshes) {
        // The paint is in the model, as in the garage.
        AddHighwayMesh(third, model.body, HighwayLit(glm::vec4(1.0f), "PlayerPaint"));
        GameObject* d = Part("Details", third->transform(), glm::vec3(0.0f));
        AddHighwayMesh(d, model.details, m.lit);
        // Cockpit view: the dashboard, and the steering wheel with the driver's hands on it,
        // turning with the steering.
        AddHighwayMesh(first, rv::Mesh::Create(cockpit.dashboard, "Dashboard"), m.lit);
        GameObject* wheel = Part("SteeringWheel", hand->transform(), glm::vec3(0.0f));
        AddHighwayMesh(wheel, rv::Mesh::Create(cockpit.wheel, "SteeringWheel"), m.lit);
        auto* turn = wheel->AddComponent<rv::vehicle::SteeringWheelModel>();
        turn->car = car->GetComponent<rv::vehicle::CarController>();
        turn->tiltDegrees = cockpit.wheelTiltDegrees;
        // The forearms hang from the shoulders, not from the wheel: the wheel turns the hands
        // and the forearms follow them.
        auto sleeve = rv::Mesh::Create(cockpit.forearm, "Forearm");
        for (size_t i = 0; i < cockpit.arms.size(); ++i) {
            GameObject* arm =
                Part(i == 0 ? "LeftForearm" : "RightForearm", hand->transform(), glm::vec3(0.0f));
            AddHighwayMesh(arm, sleeve, m.lit);
            turn->arms.push_back({arm, cockpit.arms[i].shoulder, cockpit.arms[i].grip});
        }
        AddHighwayMesh(plate,
                       HighwayBoxMesh({0.5f, 0.12f, 0.02f}, rv::MeshBuilder::Hex(0xF5F5F5), "NumberPlate"),
                       m.lit);
        for (const char* w : {"Wheel_FL", "Wheel_FR", "Wheel_RL", "Wheel_RR"})
            if (Transform* wt = ct->Find(w)) AddHighwayMesh(wt->gameObject(), model.wheel, m.lit);
        // The garage model's axles, not the handling tuning's, so the tyres fill the arches.
        if (auto* cc = car->GetComponent<rv::vehicle::CarController>()) {
            cc->wheelModelAnchors.assign(model.model.wheelPositions.begin(),
                                         model.model.wheelPositions.end());
            cc->wheelModelRadius = model.model.wheelRadius;
        }
        // The highway is flat at height 0 (tunnels too): no ray casts needed.
        rv::vehicle::BlobShadow::AddOnFlatGround(car, {model.model.size.x + 0.4f, model.model.size.z + 0.8f},
                                                 0.0f, 0.6f);
    }
    // The boost's exhaust flames from two tail pipes under the rear plate (BoostFlames
    // shows them in the chase view while the car boosts).
    GameObject* flames = Part("boostFlames", ct, glm::vec3(0.0f, groundY, 0.0f));
    if (meshes) {
        const glm::vec3 plateAt = model.model.rearPlate;
        const float pipeX = model.model.size.x * 0.3f, pipeY = std::max(0.25f, plateAt.y - 0.2f);
        auto flameMesh = rv::Mesh::Create(
            content::BoostFlameMeshes::Flames(
                {{-pipeX, pipeY, plateAt.z - 0.05f}, {pipeX, pipeY, plateAt.z - 0.05f}}, 0.09f, 0.75f),
            "BoostFlames");
        auto flameLook = rv::Material::Create(rv::ShaderKind::Unlit, glm::vec4(1.0f), "BoostFlames");
        flameLook->doubleSided = true;
        flames->AddComponent<rv::MeshRenderer>(flameMesh, flameLook);
    }
    car->AddComponent<BoostFlames>()->flames = flames;
    flames->SetActive(false);
    GameObject* close = Part("closeCallGo", ct, {0.0f, 0.0f, 0.0f});
    auto* coinFx = Burst("coinsPickup_Particle_Go", ct, {0.0f, 0.5f, 0.5f}, rv::MeshBuilder::Hex(0xFFD54F));
    auto* hitFx = Burst("HitEffect", ct, {0.0f, 0.3f, 2.0f}, rv::MeshBuilder::Hex(0xFF7043));
    auto spark = [&](const char* name, float x) {
        GameObject* g = Part(name, ct, {x, -0.2f, 0.8f});
        auto* ps = g->AddComponent<rv::ParticleSystem>();
        ps->rateOverTime = 80.0f;
        ps->startColor = rv::MeshBuilder::Hex(0xFFC107);
        ps->startSpeed = {2.0f, 4.0f};
        ps->startLifetime = {0.15f, 0.3f};
        ps->startSize = {0.05f, 0.08f};
        g->SetActive(false);
        return g;
    };
    GameObject* sparkL = spark("sparkEffectLeft", -tuning.bodyWidth * 0.5f);
    GameObject* sparkR = spark("sparkEffectRight", tuning.bodyWidth * 0.5f);
    auto magnet = [&](const char* name) {
        GameObject* g = Part(name, ct, {0.0f, 0.0f, 0.0f});
        auto* sc = g->AddComponent<rv::SphereCollider>();
        sc->SetRadius(7.0f);
        sc->SetIsTrigger(true);
        g->AddComponent<Magnet>();
        if (meshes) {
            rv::MeshBuilder b;
            b.AddSphere(glm::vec3(0.0f, 1.6f, 0.0f), 0.25f, 1, rv::MeshBuilder::Hex(0xE53935));
            AddHighwayMesh(g, rv::Mesh::Create(b.ToMeshData(), "MagnetBadge"), m.lit);
        }
        g->SetActive(false);
        return g;
    };
    GameObject* magnetFirst = magnet("magnetGo");
    GameObject* magnetThird = magnet("magnetGoThirdPerson");

    car->AddComponent<CrashImpact>();  // before the handler: it keeps the contact the handler may end the run
                                       // on
    auto* h = car->AddComponent<HWY_PlayerHandler>();
    h->closeCallGo = close;
    h->coinsPickup_Particle_Go = coinFx;
    h->HitEffect = hitFx;
    h->magnetGo = magnetFirst;
    h->magnetGoThirdPerson = magnetThird;
    h->sparkEffectLeft = sparkL;
    h->sparkEffectRight = sparkR;
    h->firstPersonCam = cam;
    h->firstPersonView = first;
    h->driverHand = hand;
    h->thirdPersonView = third;
    h->numberPlate = plate;
    // Shield mode shows its shield round the car in the chase view (the cockpit hides it
    // with the rest of the body).
    if (meshes && game_mode::IsShield(GamePrefs::GameMode())) ShieldBubble::Build(third, model.model.size, h);
    car->AddComponent<GoBLinkerCar>()->SetEnabled(false);
    if (auto* cc = car->GetComponent<rv::vehicle::CarController>()) DrivingAids::Install(*cc);
    if (autopilot) car->AddComponent<Autopilot>();
    return car;
}

glm::vec3 PlayerCarBuilder::DriverEye(int index) {
    const rv::vehicle::CarTuning tuning = PlayerCars::Tuning(index);
    return PlayerCars::Model(index).driverSeat + glm::vec3(0.0f, -tuning.bodyHeight * 0.5f, 0.0f);
}

int PlayerCarBuilder::Count() { return PlayerCars::Count(); }

}  // namespace game
