// Cockpit rig mounting and eye-camera switching.
#include "game/scenes/CockpitRig.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/ChaseCamera.h"

void CockpitRig::Mount(rv::vehicle::CarController* car) {
    if (!car) return;
    transform()->SetParent(car->transform(), false);
    mounted_ = car->gameObject();
}

void CockpitRig::LateUpdate() {
    auto* car = rv::vehicle::CarController::playerVehicle.Get();
    // A new car (the first spawn, or a reloaded run) takes the rig along; the same car
    // after a crash does not, since the crash hook drops the rig on purpose.
    if (car && car->gameObject() != mounted_.Get()) Mount(car);
    if (rv::Camera* eye = eyeCamera.Get()) {
        auto* chase = rv::vehicle::ChaseCamera::current.Get();
        const bool chaseShowing = chase && chase->gameObject()->activeInHierarchy();
        if (eye->enabled() == chaseShowing) eye->SetEnabled(!chaseShowing);
    }
}

void CockpitRig::Describe(nlohmann::json& out) const {
    out["mounted"] = mounted_ ? mounted_->name() : std::string();
}
