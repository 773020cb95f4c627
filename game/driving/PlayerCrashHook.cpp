// The player vehicle's crash handling. It runs inside the car's "DisableController" (sent
// by the player handler on a fatal collision). A phone run can be revived once: the car
// starts each run with 2 chances and the offer needs one left after the crash.
#include "game/driving/PlayerCrashHook.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GamePrefs.h"
#include "game/core/RunState.h"
#include "game/core/RunTuning.h"
#include "game/driving/CameraFailManager.h"
#include "game/driving/CrashImpact.h"
#include "game/driving/DrivingRig.h"
#include "game/driving/GamePlayManager.h"
#include "game/driving/GoBLinkerCar.h"
#include "kits/vehicle/CarController.h"

namespace game {

using rv::vehicle::CarController;

void PlayerCrashHook::Install() {
    CarController::playerHooks.disableController = &PlayerCrashHook::OnDisableController;
}

void PlayerCrashHook::Uninstall() { CarController::playerHooks.disableController = nullptr; }

void PlayerCrashHook::OnDisableController(CarController& car) {
    CrashImpact::PlayFatal(car.gameObject());  // sparks, smoke and the shake, before the car may hide
    car.canControl = false;
    car.SetHazardLights(true);
    RunState::current.reviveChances -= 1;

    GamePlayManager* gm = GamePlayManager::Instance();
    if (gm) gm->OnPlayerCrashed();
    rv::vehicle::ChaseCamera* chase = gm ? gm->vehicleCamera.Get() : nullptr;

    if (GamePrefs::VrMode()) {
        // In a viewer the cockpit is the player's own seat: hiding the car, or letting the
        // eyes drift out through the windscreen, left the player floating over the road
        // without dashboard, hands or coin count until "RUN OVER". The car stops where it
        // hit, the eyes stay in it, and the fail camera only ends the run 2 s later.
        RunState::current.playerDeath = true;
        if (auto* rb = car.rigid()) rb->SetConstraints(rv::RigidbodyConstraints::FreezeAll);
        DrivingRig::BeginFailView(chase, false);
        return;
    }
    DrivingRig::DetachRig();
    if (RunState::current.reviveChances < 1) {
        RunState::current.playerDeath = true;
        DrivingRig::BeginFailView(chase, false);
        car.gameObject()->SetActive(false);  // the fail camera ends the run 2 s later
        return;
    }
    DrivingRig::BeginFailView(chase, true);
    if (auto* rb = car.rigid()) rb->SetConstraints(rv::RigidbodyConstraints::FreezeAll);
    if (gm) gm->Invoke("ReviveOption", RunTuning::Get().reviveOfferDelay);
    else rv::Log::Warn("Crash with a revive chance but no GamePlayManager in the scene");
}

void PlayerCrashHook::RespawnAfterRevive(CarController& car) {
    car.Respawn();  // constraints released, velocities zeroed, upright where it stands
    if (auto* blink = car.gameObject()->GetComponent<GoBLinkerCar>()) {
        blink->SetEnabled(false);  // restart the blink if a previous one still runs
        blink->SetEnabled(true);
    }
    car.canControl = true;
    car.SetHazardLights(false);
    DrivingRig::ClearOneTimeCollision();
}

}  // namespace game
