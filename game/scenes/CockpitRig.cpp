// Cockpit rig mounting and eye-camera switching.
#include "game/scenes/CockpitRig.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/core/GamePrefs.h"
#include "game/scenes/CameraRigs.h"
#include "kits/vehicle/CameraShake.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/ChaseCamera.h"

namespace game {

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
        if (!GamePrefs::VrMode()) UpdateFeel(*eye);
    }
}

void CockpitRig::UpdateFeel(rv::Camera& eye) {
    const CameraRigs::Feel& feel = CameraRigs::Get().cockpit.feel;
    if (baseFov_ < 0.0f) baseFov_ = eye.fieldOfView;
    rv::GameObject* car = mounted_.Get();
    const auto* cc = car ? car->GetComponent<rv::vehicle::CarController>() : nullptr;
    const float want = cc && car->activeInHierarchy()
                           ? feel.speedFovBoost * rv::vehicle::ChaseCamera::SpeedFovShare(
                                                      cc->speed(), feel.speedFovFromKmh, feel.speedFovToKmh)
                           : 0.0f;
    const float speedPart = fovBoostNow_ - fovPunchNow_;
    const float speedNow = speedPart + (want - speedPart) * (1.0f - std::exp(-3.0f * rv::Time::DeltaTime()));
    const bool boosting = cc && car->activeInHierarchy() && cc->boosting();
    fovPunchNow_ = rv::vehicle::ChaseCamera::EasePunch(fovPunchNow_, boosting ? feel.boostFovPunch : 0.0f,
                                                       rv::Time::DeltaTime());
    fovBoostNow_ = speedNow + fovPunchNow_;
    eye.fieldOfView = std::clamp(baseFov_ + fovBoostNow_, 1.0f, 179.0f);

    // The eye's own place in the rig is its origin on the phone screen, so the shake is
    // its whole local pose.
    const rv::vehicle::CameraShake::Sample s =
        rv::vehicle::CameraShake::Now(feel.shakeMetres, feel.shakeDegrees);
    const bool shaking = s.offset != glm::vec3(0.0f) || s.rollDegrees != 0.0f;
    if (!shaking && !shaken_) return;
    eye.transform()->SetLocalPosition(s.offset);
    eye.transform()->SetLocalRotation(rv::Transform::Euler({s.pitchDegrees, 0.0f, s.rollDegrees}));
    shaken_ = shaking;
}

void CockpitRig::Describe(nlohmann::json& out) const {
    out["mounted"] = mounted_ ? mounted_->name() : std::string();
    out["boostFovDegrees"] = std::round(fovPunchNow_ * 10.0f) / 10.0f;
}

}  // namespace game
