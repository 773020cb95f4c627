// A car on ray-cast wheels, for the vehicle kit. Sits next to a Rigidbody (the chassis); each
// wheel is a suspension ray cast down from its connection point. The kit sets steering,
// engine force and brakes per wheel every physics step and reads back the wheel poses for
// drawing, ground contact and slip.
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace rv {

class Collider;
class Rigidbody;
namespace detail {
struct VehicleState;
}

struct WheelSettings {
    glm::vec3 connectionPoint{0};       // chassis-local point the suspension hangs from (m)
    float radius = 0.35f;               // m, > 0
    float suspensionRestLength = 0.3f;  // m, > 0
    float maxSuspensionTravel = 0.25f;  // m, how far the spring may compress from rest
    float suspensionStiffness = 30;     // spring rate per kg of chassis (1/s²), typically 10..200
    float dampingCompression = 2.3f;    // damping per kg of chassis while compressing (1/s)
    float dampingRelaxation = 4.4f;     // damping per kg of chassis while extending (1/s)
    float frictionSlip = 1.5f;          // tyre grip (about the friction coefficient), > 0
    float rollInfluence = 0.1f;         // 0..1: how much side forces roll the chassis
    float maxSuspensionForce = 1e5f;    // N
    bool isFront = false;               // a front (steered) wheel
};

class WheelVehicle : public Component {
public:
    WheelVehicle();
    ~WheelVehicle() override;

    // Returns the wheel's index.
    int AddWheel(const WheelSettings& settings);
    int WheelCount() const { return static_cast<int>(wheels_.size()); }
    const WheelSettings& wheel(int i) const;

    // Per wheel controls; they hold until changed. Bad indices log and do nothing.
    void SetSteering(int wheel, float degrees);       // positive turns right
    float steering(int wheel) const;                  // degrees
    void ApplyEngineForce(int wheel, float newtons);  // positive drives forward (+Z of the chassis)
    float engineForce(int wheel) const;
    void SetBrake(int wheel, float newtons);  // >= 0
    float brake(int wheel) const;

    // Per wheel state after the last physics step.
    bool IsGrounded(int wheel) const;
    Collider* GroundCollider(int wheel) const;  // what the wheel stands on, or null
    glm::vec3 ContactPoint(int wheel) const;    // world space (valid when grounded)
    glm::vec3 ContactNormal(int wheel) const;
    float SkidInfo(int wheel) const;          // 1 full grip .. 0 sliding
    float SuspensionLength(int wheel) const;  // m, current spring length
    float WheelRotation(int wheel) const;     // spin about the axle, degrees
    float WheelSpinSpeed(int wheel) const;    // degrees per second about the axle
    // Wheel centre and orientation in world space for drawing, following the drawn (interpolated) chassis.
    void GetWheelPose(int wheel, glm::vec3& position, glm::quat& rotation) const;

    // Chassis speed along its forward axis (km/h; negative when reversing).
    float CurrentSpeedKmh() const;
    // Clear wheel state: controls to zero, spin to zero, suspension back to rest.
    void Reset();

    Rigidbody* body() const;
    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "WheelVehicle"; }

    // Engine side.
    struct WheelControl {
        float steeringDegrees = 0, engineForce = 0, brake = 0;
    };
    struct WheelReading {
        bool grounded = false;
        Collider* ground = nullptr;
        glm::vec3 contactPoint{0}, contactNormal{0, 1, 0};
        float skid = 1, suspensionLength = 0, rotationDegrees = 0, spinDegreesPerSecond = 0;
        glm::vec3 localPosition{0};  // wheel centre relative to the chassis transform
        glm::quat localRotation{1, 0, 0, 0};
    };
    const std::vector<WheelControl>& controls() const { return controls_; }
    std::vector<WheelReading>& readings() { return readings_; }
    detail::VehicleState* state() const { return state_; }
    void SetState(detail::VehicleState* s) { state_ = s; }
    bool TakeResetRequest() {
        bool r = resetRequested_;
        resetRequested_ = false;
        return r;
    }

private:
    bool Valid(int wheel, const char* what) const;

    std::vector<WheelSettings> wheels_;
    std::vector<WheelControl> controls_;
    std::vector<WheelReading> readings_;
    bool resetRequested_ = false;
    detail::VehicleState* state_ = nullptr;  // owned by the physics world
};

}  // namespace rv
