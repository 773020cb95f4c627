// Head look of the VR viewer: the eye pivot of the cockpit rig turns with the player's head.
// On a phone the gyroscope's turn rates are integrated into the head's orientation; on a
// desktop (no gyroscope) the mouse turns the view. A recentre key ("R", or the gamepad's
// right stick click) makes the current heading straight ahead again. Steering does not come
// from here: it follows the phone's roll through the accelerometer (MobileButtons).
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/core/Behaviour.h"

namespace game {

class HeadLook : public rv::Behaviour {
public:
    float mouseDegreesPerPixel = 0.15f;  // desktop view turn per pixel of mouse travel (deg)
    float maxPitch = 80.0f;              // desktop view: looking up or down at most (deg)
    std::string recentreKey = "R";
    std::string recentrePadKey = "joystick button 9";  // right stick click

    // One gyroscope step: `head` turned by the screen-frame rates (rad/s, see
    // rv::Input::gyro) for `dt` seconds, in the head's own frame.
    static glm::quat GyroStep(const glm::quat& head, const glm::vec3& screenRate, float dt);

    void Recentre();
    glm::quat orientation() const;  // the head's turn relative to the rig
    float mouseYaw() const { return mouseYaw_; }
    float mousePitch() const { return mousePitch_; }

    void OnEnable() override;
    void Update() override;
    const rv::MethodTable& Methods() const override;
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "HeadLook"; }

private:
    glm::quat gyroHead_{1, 0, 0, 0};
    float mouseYaw_ = 0, mousePitch_ = 0;  // deg
    glm::vec2 lastMouse_{0};
    bool haveMouse_ = false;
};

}  // namespace game
