// A camera rig that follows a car from behind and above, smoothly: position and aim are
// damped toward the target each frame. The component's enabled flag switches following on
// and off (a crash camera takes over by disabling it). The latest started rig is `current`.
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace rv::vehicle {

class ChaseCamera : public Behaviour {
public:
    float distance = 6.5f;         // metres behind the target, > 0
    float height = 2.4f;           // metres above the target
    float lookHeight = 1.0f;       // metres above the target's origin the camera aims at
    float positionDamping = 8.0f;  // 1/s: higher follows tighter, > 0
    float rotationDamping = 6.0f;  // 1/s, > 0
    // Speed feel: the field of view widens by up to `speedFovBoost` degrees between the two
    // speeds of the target car (km/h); 0 leaves the camera's field of view alone.
    float speedFovBoost = 0.0f;
    float speedFovFromKmh = 90.0f;
    float speedFovToKmh = 200.0f;
    // Boost feel: while the target car boosts the field of view widens by this many degrees
    // more, quickly, and eases back when the boost ends; 0 leaves it out.
    float boostFovPunch = 0.0f;
    // Impact shake at full strength (CameraShake): metres of offset and degrees of roll.
    float shakeMetres = 0.0f;
    float shakeDegrees = 0.0f;

    inline static Handle<ChaseCamera> current;  // the scene's chase camera, null when none

    void SetTarget(Transform* target);  // null stops following
    Transform* target() const;
    GameObject* targetObject() const { return target_.Get(); }
    void SnapToTarget();  // jump to the rest position behind the target at once
    // The share of `speedFovBoost` wanted at `kmh` (0..1, smooth between the two speeds).
    static float SpeedFovShare(float kmh, float fromKmh, float toKmh);
    float fovBoostNow() const { return fovBoostNow_; }  // degrees added to the field of view now
    float fovPunchNow() const { return fovPunchNow_; }  // of those, the boost's (degrees)
    // Eases a boost punch `now` (degrees) toward `target` over `dt` seconds: fast in, slower out.
    static float EasePunch(float now, float target, float dt);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "ChaseCamera"; }

private:
    glm::vec3 DesiredPosition(const Transform& t) const;
    void Follow(Transform& t);
    void UpdateFieldOfView(Transform& t);
    Handle<GameObject> target_;
    bool snapNext_ = true;
    // The shake added on top of the follow last frame, taken off before following again so
    // the damping never chases its own shake.
    glm::vec3 shakeOffset_{0.0f};
    glm::quat shakeTurn_{1, 0, 0, 0};
    bool shaken_ = false;
    float baseFov_ = -1.0f;  // the camera's own field of view, degrees (-1: not read yet)
    float fovBoostNow_ = 0.0f;
    float fovPunchNow_ = 0.0f;
};

}  // namespace rv::vehicle
