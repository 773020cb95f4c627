// A camera rig that follows a car from behind and above, smoothly: position and aim are
// damped toward the target each frame. The component's enabled flag switches following on
// and off (a crash camera takes over by disabling it). The latest started rig is `current`.
#pragma once
#include <glm/glm.hpp>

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

    inline static Handle<ChaseCamera> current;  // the scene's chase camera, null when none

    void SetTarget(Transform* target);  // null stops following
    Transform* target() const;
    GameObject* targetObject() const { return target_.Get(); }
    void SnapToTarget();  // jump to the rest position behind the target at once

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "ChaseCamera"; }

private:
    glm::vec3 DesiredPosition(const Transform& t) const;
    Handle<GameObject> target_;
    bool snapNext_ = true;
};

}  // namespace rv::vehicle
