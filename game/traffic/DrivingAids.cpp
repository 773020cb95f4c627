// The highway driving aids, run from the player car's own start and frame hooks. Each
// traffic start flag fires once per run: the first frame the car goes faster than the tuned
// traffic-start speed (70 km/h).
// The heading assist sets the car's yaw rate each frame the steering is let go, so the car
// turns back parallel to the road as a player of the genre expects.
#include "game/traffic/DrivingAids.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GamePrefs.h"
#include "game/core/RunState.h"
#include "game/core/RunTuning.h"
#include "game/driving/DrivingRig.h"
#include "game/traffic/HWY_GameplayHandler.h"
#include "game/traffic/HWY_PlayerHandler.h"
#include "game/traffic/HWY_Pool.h"
#include "game/traffic/HWY_RoadPooling.h"
#include "game/traffic/HWY_TrafficPooling.h"
#include "game/traffic/HeadingAssist.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/VehicleSettings.h"

namespace game {

using rv::vehicle::CarController;

void DrivingAids::Install(CarController& car) {
    car.hooks.start = &DrivingAids::OnVehicleStart;
    car.hooks.update = &DrivingAids::OnVehicleUpdate;
}

void DrivingAids::OnVehicleStart(CarController& car) {
    car.SetLowBeam(true);
    car.SetAsPlayerVehicle();
    RunState::current.reviveChances = RunTuning::Get().reviveChances;
    RunState::current.speedStop = false;
    RunState::current.playerDeath = false;
    RunState::current.autoRun = true;
    aidsEnabled = HWY_RoadPooling::Instance() != nullptr;
    // Phone-screen play only: VR steers by the head's roll all the time.
    headingAssistOn = aidsEnabled && HeadingAssist::Get().enabled && !GamePrefs::VrMode();
    rv::vehicle::VehicleSettings::SetSteeringMode(GamePrefs::VrMode() ? 2 : GamePrefs::ControllerType());
    const GameMode mode = GamePrefs::GameMode();
    RunState::current.oneWayTrafficStart = game_mode::IsOneWay(mode);
    RunState::current.twoWayTrafficStart = game_mode::IsTwoWay(mode);
}

void DrivingAids::AssistHeading(CarController& car, rv::Rigidbody& rb, float speedKmh) {
    const HeadingAssist& assist = HeadingAssist::Get();
    if (!car.canControl || speedKmh < assist.minSpeedKmh) return;
    if (std::abs(car.control.steering) > assist.releaseDeadZone) return;  // held: the driver decides
    const glm::vec3 fwd = car.transform()->forward();
    if (std::abs(fwd.x) + std::abs(fwd.z) < 1e-4f) return;  // pointing straight up or down
    const float yaw = std::atan2(fwd.x, fwd.z);
    glm::vec3 w = rb.angularVelocity();
    w.y = assist.TurnBackRate(yaw);
    rb.SetAngularVelocity(w);
}

void DrivingAids::OnVehicleUpdate(CarController& car) {
    rv::Rigidbody* rb = car.rigid();
    if (!aidsEnabled || !HWY_RoadPooling::Instance() || !rb || rb->isKinematic()) return;
    if (HWY_GameplayHandler* h = HWY_GameplayHandler::Instance(); h && !h->gameStarted) return;

    if (RunState::current.speedStop) {
        rb->SetConstraints(rv::RigidbodyConstraints::FreezeAll);
        return;
    }
    const float speed = car.speed();
    const RunTuning& tuning = RunTuning::Get();
    if (speed < tuning.straightenKmh) {
        rb->SetRotation(glm::quat(1, 0, 0, 0));
        car.transform()->SetRotation(glm::quat(1, 0, 0, 0));
        rb->SetAngularVelocity(glm::vec3(0.0f));
    }
    if (speed > tuning.trafficStartKmh && !DrivingRig::ZombieMode()) {
        HWY_PlayerHandler* handler = car.gameObject()->GetComponent<HWY_PlayerHandler>();
        if (RunState::current.oneWayTrafficStart) {
            RunState::current.oneWayTrafficStart = false;
            if (auto* pool = HWY_TrafficPooling::instance()) pool->GameplayHandler_OnPlayerSpawned(handler);
        } else if (RunState::current.twoWayTrafficStart) {
            RunState::current.twoWayTrafficStart = false;
            if (auto* pool = HWY_TrafficPooling::instance()) pool->GameplayHandler_OnPlayerSpawned(handler);
            if (auto* pool = HWY_Pool::instance()) pool->GameplayHandler_OnPlayerSpawned(handler);
        }
    }
    if (headingAssistOn) AssistHeading(car, *rb, speed);
    const glm::vec3 p = car.transform()->position();
    if ((speed < tuning.autoRunKmh || std::abs(p.x) > 10.0f || std::abs(p.y) > 10.0f) &&
        RunState::current.autoRun) {
        glm::vec3 v = rb->velocity();
        v.z = tuning.autoRunSpeed;
        rb->SetVelocity(v);
    }
}

}  // namespace game
