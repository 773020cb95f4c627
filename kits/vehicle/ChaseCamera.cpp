// Smooth chase: exponential damping (1 - e^(-k dt)) keeps the feel the same at any frame
// rate, and the rest position uses the car's heading flattened onto the ground so a car
// pitching over a bump or rolling in a crash does not swing the camera into the road.
#include "kits/vehicle/ChaseCamera.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "kits/vehicle/CameraShake.h"
#include "kits/vehicle/CarController.h"

namespace rv::vehicle {

// Moves the camera in LateUpdate in a fixed order: last frame's shake comes off, the rig snaps or
// eases to its rest pose, the field of view is updated, and a new shake goes on top. The transform
// itself holds the follow state between frames, so whatever is added to it has to be removable
// exactly. SetTarget and OnEnable only request a snap, which the next LateUpdate with a target
// carries out.
void ChaseCamera::Awake() { current = this; }

void ChaseCamera::OnEnable() { snapNext_ = true; }

void ChaseCamera::OnDisable() {
    // Whoever moves the camera next (the fail view) starts from the unshaken place.
    if (shaken_) {
        transform()->SetPosition(transform()->position() - shakeOffset_);
        transform()->SetRotation(transform()->rotation() * glm::inverse(shakeTurn_));
        shaken_ = false;
    }
}

void ChaseCamera::OnDestroy() {
    // A rig that woke later may already have taken over `current`, so only the rig still
    // registered clears it.
    if (current.Get() == this) current = nullptr;
}

void ChaseCamera::SetTarget(Transform* t) {
    target_ = t ? t->gameObject() : nullptr;
    snapNext_ = true;
}

Transform* ChaseCamera::target() const {
    GameObject* g = target_.Get();
    return g ? g->transform() : nullptr;
}

// A car at (0, 0, 10) facing +z, with distance 6.5 and height 2.4, gives (0, 2.4, 3.5). A car
// pointing straight up or down has no ground heading, so world +z stands in and the division by
// zero is avoided.
glm::vec3 ChaseCamera::DesiredPosition(const Transform& t) const {
    glm::vec3 fwd = t.forward();
    fwd.y = 0.0f;
    const float len = glm::length(fwd);
    fwd = len > 1e-4f ? fwd / len : glm::vec3(0, 0, 1);
    return t.position() - fwd * std::max(0.1f, distance) + glm::vec3(0, height, 0);
}

void ChaseCamera::SnapToTarget() {
    Transform* t = target();
    if (!t) return;
    transform()->SetPosition(DesiredPosition(*t));
    transform()->LookAt(t->position() + glm::vec3(0, lookHeight, 0));
    snapNext_ = false;
    // The pose was just set outright, so the old shake went with it; a flag left set would
    // subtract an offset that is no longer there.
    shaken_ = false;
}

void ChaseCamera::LateUpdate() {
    Transform* t = target();
    Transform* self = transform();
    // Done before the target check, so the shake also comes off when the target is gone.
    if (shaken_) {
        self->SetPosition(self->position() - shakeOffset_);
        self->SetRotation(self->rotation() * glm::inverse(shakeTurn_));
        shaken_ = false;
    }
    if (!t) return;
    if (snapNext_) {
        SnapToTarget();
    } else {
        Follow(*t);
    }
    UpdateFieldOfView(*t);
    if (shakeMetres > 0.0f || shakeDegrees > 0.0f) {
        const CameraShake::Sample s = CameraShake::Now(shakeMetres, shakeDegrees);
        if (s.offset != glm::vec3(0.0f) || s.rollDegrees != 0.0f) {
            // The sampled offset is in the camera's own axes. It is turned to world space with the
            // unshaken rotation and stored, so that a plain subtraction removes it later.
            shakeOffset_ = self->rotation() * s.offset;
            shakeTurn_ = Transform::Euler({s.pitchDegrees, 0.0f, s.rollDegrees});
            self->SetPosition(self->position() + shakeOffset_);
            self->SetRotation(self->rotation() * shakeTurn_);
            shaken_ = true;
        }
    }
}

void ChaseCamera::Follow(Transform& t) {
    const float dt = Time::DeltaTime();
    // At 8 per second a 1/60 s frame closes about 12.5% of the gap and a 1/30 s frame about 23.4%,
    // the same as two short ones. The 0.01 floor keeps a zero or negative damping from freezing
    // the camera or driving it away.
    const float kp = 1.0f - std::exp(-std::max(0.01f, positionDamping) * dt);
    const float kr = 1.0f - std::exp(-std::max(0.01f, rotationDamping) * dt);
    Transform* self = transform();
    const glm::vec3 pos = glm::mix(self->position(), DesiredPosition(t), kp);
    self->SetPosition(pos);
    const glm::vec3 aim = t.position() + glm::vec3(0, lookHeight, 0) - pos;
    // Too close to the aim point there is no usable direction to normalize, so the rotation stays
    // as it is.
    if (glm::length(aim) < 1e-3f) return;
    // The aim in a left-handed, Y-up frame: yaw about Y from +Z, pitch down toward the target.
    const glm::vec3 d = glm::normalize(aim);
    const float yaw = glm::degrees(std::atan2(d.x, d.z));
    const float pitch = glm::degrees(-std::asin(std::clamp(d.y, -1.0f, 1.0f)));
    const glm::quat want = Transform::Euler({pitch, yaw, 0.0f});
    self->SetRotation(glm::slerp(self->rotation(), want, kr));
}

// With 90 to 200 km/h, 117.5 gives x = 0.25 and a share of about 0.16, and 145 gives 0.5.
// Reversing counts like driving forward; a non-finite speed or an empty range gives 0.
float ChaseCamera::SpeedFovShare(float kmh, float fromKmh, float toKmh) {
    if (!std::isfinite(kmh) || toKmh <= fromKmh) return 0.0f;
    const float x = std::clamp((std::abs(kmh) - fromKmh) / (toKmh - fromKmh), 0.0f, 1.0f);
    return x * x * (3.0f - 2.0f * x);
}

float ChaseCamera::EasePunch(float now, float target, float dt) {
    const float rate = target > now ? 10.0f : 4.0f;  // 1/s
    return now + (target - now) * (1.0f - std::exp(-rate * std::max(0.0f, dt)));
}

void ChaseCamera::UpdateFieldOfView(Transform& t) {
    if (speedFovBoost <= 0.0f && boostFovPunch <= 0.0f) return;
    Camera* cam = gameObject()->GetComponent<Camera>();
    if (!cam) return;
    // Read once, before the first write below; reading it again later would add the boost to an
    // already widened view.
    if (baseFov_ < 0.0f) baseFov_ = cam->fieldOfView;
    const CarController* car = t.gameObject()->GetComponent<CarController>();
    const float want =
        car ? speedFovBoost * SpeedFovShare(car->speed(), speedFovFromKmh, speedFovToKmh) : 0.0f;
    // Eased so a boost or a crash does not snap the view.
    const float speedPart = fovBoostNow_ - fovPunchNow_;
    // fovBoostNow_ holds the sum of both parts, so the speed part has to be split off before the
    // punch changes. A total of 9 with a punch of 3 leaves 6 to ease at its own rate.
    const float speedNow = speedPart + (want - speedPart) * (1.0f - std::exp(-3.0f * Time::DeltaTime()));
    fovPunchNow_ = EasePunch(fovPunchNow_, car && car->boosting() ? boostFovPunch : 0.0f, Time::DeltaTime());
    fovBoostNow_ = speedNow + fovPunchNow_;
    cam->fieldOfView = std::clamp(baseFov_ + fovBoostNow_, 1.0f, 179.0f);
}

void ChaseCamera::Describe(nlohmann::json& out) const {
    GameObject* g = target_.Get();
    out["target"] = g ? g->name() : "";
}

}  // namespace rv::vehicle
