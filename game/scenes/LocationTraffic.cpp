// The traffic side of a location scene: the highway handler, endless road, traffic pools,
// player car templates and the highway HUD through the traffic scene builder, the cockpit
// rig mounted on the car the handler spawns, and the dump's readings of that side.
#include "game/scenes/LocationTraffic.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/catalog/LocationLook.h"
#include "game/driving/ModeManager.h"
#include "game/scenes/CockpitRig.h"
#include "game/scenes/DrivingSceneBuilder.h"
#include "game/scenes/LocationScene.h"
#include "game/scenes/TrafficSceneBuilder.h"
#include "game/traffic/HWY_GameplayHandler.h"
#include "game/traffic/HWY_PlayerHandler.h"
#include "game/traffic/HWY_Pool.h"
#include "game/traffic/HWY_TrafficPooling.h"
#include "game/traffic/TrafficCarBase.h"
#include "kits/vehicle/CarController.h"

namespace game {

namespace {
// Owner of this side's spawn subscription (one per process; replaced by each build).
const int kSpawnOwner = 0;

void OnSpawned(rv::Handle<CockpitRig> rig, HWY_PlayerHandler* h) {
    if (!h) return;
    rv::GameObject* car = h->gameObject();
    if (CockpitRig* r = rig.Get())
        if (auto* cc = car->GetComponent<rv::vehicle::CarController>()) r->Mount(cc);
    // The blink and view switch show and hide the spawned car's own parts.
    if (ModeManager* mm = ModeManager::Instance()) {
        mm->carModel = h->thirdPersonView;
        mm->carBody = h->firstPersonView;
        mm->tyreOfCar.clear();
        for (const char* w : {"Wheel_FL", "Wheel_FR", "Wheel_RL", "Wheel_RR"})
            if (rv::Transform* t = car->transform()->Find(w)) mm->tyreOfCar.push_back(t->gameObject());
    }
}
}  // namespace

void LocationTraffic::Build(const LocationLook& look, LocationSceneObjects& scene,
                            DrivingSceneObjects& driving, bool autopilot) {
    TrafficSceneOptions o;
    o.look = look;
    o.look.tunnels = false;  // the roadside strips carry the tunnels and their triggers
    o.chaseCamera = scene.chaseCamera;
    o.canvas = driving.canvas;
    o.autopilot = autopilot;
    TrafficSceneBuilder::Build(o);

    rv::Handle<CockpitRig> rig =
        scene.cameraParent ? scene.cameraParent->GetComponent<CockpitRig>() : nullptr;
    HWY_GameplayHandler::OnPlayerSpawned.Unsubscribe(&kSpawnOwner);
    HWY_GameplayHandler::OnPlayerSpawned.Subscribe(&kSpawnOwner,
                                                   [rig](HWY_PlayerHandler* h) { OnSpawned(rig, h); });
}

bool LocationTraffic::GameStarted() {
    HWY_GameplayHandler* h = HWY_GameplayHandler::Instance();
    return h && h->gameStarted;
}

std::vector<LocationTraffic::CarReading> LocationTraffic::TrafficCars() {
    std::vector<CarReading> out;
    auto add = [&out](TrafficPoolBase* pool) {
        if (!pool) return;
        for (const auto& hc : pool->_trafficCars)
            if (const TrafficCarBase* c = hc.Get())
                out.push_back({c->gameObject()->name(), c->gameObject()->activeInHierarchy(),
                               c->transform()->position(), c->immobilized});
    };
    add(HWY_TrafficPooling::instance());
    add(HWY_Pool::instance());
    return out;
}

}  // namespace game
