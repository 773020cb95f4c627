// Head look. The gyroscope reports right-handed turn rates in the screen's frame (z toward
// the viewer); the engine's frame is left-handed with +Z forward, so a rate (wx, wy, wz)
// turns the head by (-wx, -wy, +wz) in the engine's Euler sense: turning the head left
// (wy > 0) is a negative yaw, nodding up (wx > 0) a negative pitch, tilting it left
// (wz > 0) a positive roll. Rates are integrated over real time, since the sensor measures
// the real head, and the pause's time scale must not freeze the view.
#include "game/driving/HeadLook.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace game {

glm::quat HeadLook::GyroStep(const glm::quat& head, const glm::vec3& w, float dt) {
    if (!(dt > 0.0f) || !std::isfinite(w.x) || !std::isfinite(w.y) || !std::isfinite(w.z)) return head;
    const glm::vec3 turn = glm::degrees(glm::vec3(-w.x, -w.y, w.z) * dt);
    // Turning in the head's own frame; over one frame the order of the three is immaterial.
    return glm::normalize(head * rv::Transform::Euler(turn));
}

void HeadLook::Recentre() {
    gyroHead_ = glm::quat(1, 0, 0, 0);
    mouseYaw_ = mousePitch_ = 0;
    transform()->SetLocalRotation(orientation());
}

glm::quat HeadLook::orientation() const {
    return gyroHead_ * rv::Transform::Euler({mousePitch_, mouseYaw_, 0});
}

void HeadLook::OnEnable() { haveMouse_ = false; }

void HeadLook::Update() {
    if (rv::Input::GetKeyDown(recentreKey) || rv::Input::GetKeyDown(recentrePadKey)) {
        Recentre();
        return;
    }
    if (rv::Input::gyroPresent()) {
        gyroHead_ = GyroStep(gyroHead_, rv::Input::gyro(), rv::Time::UnscaledDeltaTime());
    } else {
        // Desktop: the mouse turns the view, except while Alt is held, when the mouse stands
        // in for the phone's roll (the desktop tilt).
        const glm::vec2 m = rv::Input::mousePosition();
        const bool tilting = rv::Input::GetKey("LeftAlt") || rv::Input::GetKey("RightAlt");
        if (haveMouse_ && !tilting) {
            const glm::vec2 d = m - lastMouse_;
            mouseYaw_ = std::remainder(mouseYaw_ + d.x * mouseDegreesPerPixel, 360.0f);
            mousePitch_ = std::clamp(mousePitch_ - d.y * mouseDegreesPerPixel, -maxPitch, maxPitch);
        }
        lastMouse_ = m;
        haveMouse_ = true;
    }
    transform()->SetLocalRotation(orientation());
}

const rv::MethodTable& HeadLook::Methods() const {
    static const rv::MethodTable table(rv::Behaviour::Methods(), {RV_METHOD(HeadLook, Recentre)});
    return table;
}

void HeadLook::Describe(nlohmann::json& out) const {
    const glm::vec3 e = rv::Transform::ToEuler(orientation());
    out["head"] = {e.x, e.y, e.z};
    out["gyro"] = rv::Input::gyroPresent();
}

}  // namespace game
