// Smooth chase: exponential damping (1 - e^(-k dt)) keeps the feel the same at any frame
// rate, and the rest position uses the car's heading flattened onto the ground so a car
// pitching over a bump or rolling in a crash does not swing the camera into the road.
#include "kits/vehicle/ChaseCamera.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace rv::vehicle {

void ChaseCamera::Awake() {
    current = this;
}

void ChaseCamera::OnEnable() {
    snapNext_ = true;
}

void ChaseCamera::OnDestroy() {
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
}

void ChaseCamera::LateUpdate() {
    Transform* t = target();
    if (!t) return;
    if (snapNext_) {
        SnapToTarget();
        return;
    }
    const float dt = Time::DeltaTime();
    const float kp = 1.0f - std::exp(-std::max(0.01f, positionDamping) * dt);
    const float kr = 1.0f - std::exp(-std::max(0.01f, rotationDamping) * dt);
    Transform* self = transform();
    const glm::vec3 pos = glm::mix(self->position(), DesiredPosition(*t), kp);
    self->SetPosition(pos);
    const glm::vec3 aim = t->position() + glm::vec3(0, lookHeight, 0) - pos;
    if (glm::length(aim) < 1e-3f) return;
    // The aim in a left-handed, Y-up frame: yaw about Y from +Z, pitch down toward the target.
    const glm::vec3 d = glm::normalize(aim);
    const float yaw = glm::degrees(std::atan2(d.x, d.z));
    const float pitch = glm::degrees(-std::asin(std::clamp(d.y, -1.0f, 1.0f)));
    const glm::quat want = Transform::Euler({pitch, yaw, 0.0f});
    self->SetRotation(glm::slerp(self->rotation(), want, kr));
}

void ChaseCamera::Describe(nlohmann::json& out) const {
    GameObject* g = target_.Get();
    out["target"] = g ? g->name() : "";
}

}  // namespace rv::vehicle
