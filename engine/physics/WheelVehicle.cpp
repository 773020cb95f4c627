// WheelVehicle bookkeeping: wheel settings, controls and the readings the physics world
// fills in after each step. The simulation itself is VehicleDriver's.
#include "engine/physics/WheelVehicle.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace rv {

// Stores a car's wheels in three parallel lists, settings, controls and readings, which AddWheel
// grows together so that one index fits them all. Game code writes controls, which VehicleDriver
// reads before a step, and the getters return what it left in the readings afterwards. Access by
// wheel index passes through Valid, which logs a bad index and lets the caller fall back to a
// default. The component registers with the current PhysicsSystem while enabled.
WheelVehicle::WheelVehicle() = default;

// Removes the vehicle here as well as in OnDisable, so the system is not left with a pointer to a
// destroyed component. The system itself may already be gone.
WheelVehicle::~WheelVehicle() {
    if (PhysicsSystem* s = PhysicsSystem::Current()) s->Remove(this);
}

// Works on a copy and replaces bad values instead of refusing the wheel, so the returned index is
// valid in any case.
int WheelVehicle::AddWheel(const WheelSettings& in) {
    WheelSettings w = in;
    auto fix = [&](float& v, float lo, float fallback, const char* what) {
        // Written as a negated comparison because NaN fails every comparison; isfinite then
        // catches infinity. A radius of 0 becomes the default 0.35. Only the lower end is bounded,
        // so a rollInfluence of 5 passes.
        if (!(v >= lo) || !std::isfinite(v)) {
            Log::Warn("WheelVehicle '{}': wheel {} {} = {} is out of range; using {}", name(), wheels_.size(),
                      what, v, fallback);
            v = fallback;
        }
    };
    WheelSettings d;
    fix(w.radius, 0.01f, d.radius, "radius");
    fix(w.suspensionRestLength, 0.0f, d.suspensionRestLength, "suspensionRestLength");
    fix(w.maxSuspensionTravel, 0.0f, d.maxSuspensionTravel, "maxSuspensionTravel");
    fix(w.suspensionStiffness, 0.0f, d.suspensionStiffness, "suspensionStiffness");
    fix(w.dampingCompression, 0.0f, d.dampingCompression, "dampingCompression");
    fix(w.dampingRelaxation, 0.0f, d.dampingRelaxation, "dampingRelaxation");
    fix(w.frictionSlip, 0.0f, d.frictionSlip, "frictionSlip");
    fix(w.rollInfluence, 0.0f, d.rollInfluence, "rollInfluence");
    fix(w.maxSuspensionForce, 0.0f, d.maxSuspensionForce, "maxSuspensionForce");
    // One sum tests all three coordinates, since a NaN or infinity in any of them leaves the sum
    // non-finite.
    if (!std::isfinite(w.connectionPoint.x + w.connectionPoint.y + w.connectionPoint.z)) {
        Log::Warn("WheelVehicle '{}': wheel {} connection point is not finite; using the origin", name(),
                  wheels_.size());
        w.connectionPoint = glm::vec3(0);
    }
    wheels_.push_back(w);
    controls_.emplace_back();
    WheelReading r;
    // Starts the wheel at rest so that it has a sensible pose before the first step: a connection
    // point at y = 0.5 with a 0.3 m rest length puts the centre at y = 0.2.
    r.suspensionLength = w.suspensionRestLength;
    r.localPosition = w.connectionPoint - glm::vec3(0, w.suspensionRestLength, 0);
    readings_.push_back(r);
    return static_cast<int>(wheels_.size()) - 1;
}

bool WheelVehicle::Valid(int i, const char* what) const {
    if (i >= 0 && i < WheelCount()) return true;
    Log::Warn("WheelVehicle '{}': {} for wheel {} of {} ignored", name(), what, i, WheelCount());
    return false;
}

// A bad index yields a shared default object, so the reference is always usable. A reference to a
// real wheel may dangle after the next AddWheel, which can move the list.
const WheelSettings& WheelVehicle::wheel(int i) const {
    static const WheelSettings none;
    return Valid(i, "settings") ? wheels_[size_t(i)] : none;
}

void WheelVehicle::SetSteering(int i, float degrees) {
    if (!Valid(i, "steering")) return;
    // A refused value leaves the previous steering in force. There is no clamp on the angle.
    if (!std::isfinite(degrees)) {
        Log::Warn("WheelVehicle '{}': steering must be finite; ignored", name());
        return;
    }
    controls_[size_t(i)].steeringDegrees = degrees;
}
float WheelVehicle::steering(int i) const {
    return Valid(i, "steering") ? controls_[size_t(i)].steeringDegrees : 0;
}

void WheelVehicle::ApplyEngineForce(int i, float n) {
    if (!Valid(i, "engine force")) return;
    // Negative force is accepted and drives backwards; only NaN and infinity are refused.
    if (!std::isfinite(n)) {
        Log::Warn("WheelVehicle '{}': engine force must be finite; ignored", name());
        return;
    }
    controls_[size_t(i)].engineForce = n;
}
float WheelVehicle::engineForce(int i) const {
    return Valid(i, "engine force") ? controls_[size_t(i)].engineForce : 0;
}

void WheelVehicle::SetBrake(int i, float n) {
    if (!Valid(i, "brake")) return;
    // The negated test also refuses NaN. Zero is accepted and releases the brake.
    if (!(n >= 0) || !std::isfinite(n)) {
        Log::Warn("WheelVehicle '{}': brake {} must be finite and >= 0; ignored", name(), n);
        return;
    }
    controls_[size_t(i)].brake = n;
}
float WheelVehicle::brake(int i) const { return Valid(i, "brake") ? controls_[size_t(i)].brake : 0; }

bool WheelVehicle::IsGrounded(int i) const { return Valid(i, "grounded") && readings_[size_t(i)].grounded; }
// Null for a wheel in the air or a bad index, and also for ground that has no collider record, so
// use IsGrounded to test for contact.
Collider* WheelVehicle::GroundCollider(int i) const {
    return Valid(i, "ground") ? readings_[size_t(i)].ground : nullptr;
}
glm::vec3 WheelVehicle::ContactPoint(int i) const {
    return Valid(i, "contact") ? readings_[size_t(i)].contactPoint : glm::vec3(0);
}
glm::vec3 WheelVehicle::ContactNormal(int i) const {
    return Valid(i, "contact") ? readings_[size_t(i)].contactNormal : glm::vec3(0, 1, 0);
}
// The fallback of 1 equals a fresh reading, so a bad index does not look like a skid.
float WheelVehicle::SkidInfo(int i) const { return Valid(i, "skid") ? readings_[size_t(i)].skid : 1; }
float WheelVehicle::SuspensionLength(int i) const {
    return Valid(i, "suspension") ? readings_[size_t(i)].suspensionLength : 0;
}
// Wraps at a full turn, so the difference between two readings can jump; WheelSpinSpeed gives the
// rate.
float WheelVehicle::WheelRotation(int i) const {
    return Valid(i, "rotation") ? readings_[size_t(i)].rotationDegrees : 0;
}
float WheelVehicle::WheelSpinSpeed(int i) const {
    return Valid(i, "spin") ? readings_[size_t(i)].spinDegreesPerSecond : 0;
}

// Both outputs are written in every case; a bad index gives the pose of the car itself.
void WheelVehicle::GetWheelPose(int i, glm::vec3& position, glm::quat& rotation) const {
    if (!Valid(i, "pose")) {
        position = transform()->position();
        rotation = transform()->rotation();
        return;
    }
    const WheelReading& r = readings_[size_t(i)];
    const Transform* t = transform();
    // Local position is rotated, then offset; scale is not applied. With the car at (10, 1, 0)
    // turned 90 degrees about Y, a wheel at local (0, 0, 1) is drawn at (11, 1, 0).
    position = t->position() + t->rotation() * r.localPosition;
    rotation = t->rotation() * r.localRotation;
}

float WheelVehicle::CurrentSpeedKmh() const {
    Rigidbody* rb = body();
    if (!rb) return 0;
    // Projects the velocity on the body's physics-pose forward axis, so sideways sliding adds
    // nothing: 10 m/s ahead reads 36, and 5 m/s in reverse reads -18.
    return glm::dot(rb->velocity(), rb->rotation() * glm::vec3(0, 0, 1)) * 3.6f;
}

// Controls and readings change at once, but Bullet's wheels are reset in the next PreStep, through
// the flag. Several calls before that step count as one.
void WheelVehicle::Reset() {
    for (auto& c : controls_) c = WheelControl{};
    for (size_t i = 0; i < readings_.size(); ++i) {
        WheelReading r;
        r.suspensionLength = wheels_[i].suspensionRestLength;
        r.localPosition = wheels_[i].connectionPoint - glm::vec3(0, wheels_[i].suspensionRestLength, 0);
        readings_[i] = r;
    }
    resetRequested_ = true;
}

// Looked up on each call and not cached, so callers must handle null when there is no object or no
// Rigidbody on it.
Rigidbody* WheelVehicle::body() const {
    return gameObject() ? gameObject()->GetComponent<Rigidbody>() : nullptr;
}

// Without a current PhysicsSystem nothing is registered, and the vehicle is not queued for later.
void WheelVehicle::OnEnable() {
    if (PhysicsSystem* s = PhysicsSystem::Current()) s->Add(this);
}

void WheelVehicle::OnDisable() {
    if (PhysicsSystem* s = PhysicsSystem::Current()) s->Remove(this);
}

}  // namespace rv
