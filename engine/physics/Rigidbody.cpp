// Rigid body settings and forces. Settings live here so they survive the body leaving and
// re-entering the world; while it is in the world, motion is read from and written to Bullet.
#include "engine/physics/Rigidbody.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsObject.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"

namespace rv {
namespace {
// Starts at 1, so no body gets id 0.
uint64_t gNextBodyId = 1;
// Guards the setters below: one NaN or infinity handed to the solver would spread to whatever the
// body touches.
bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(const glm::quat& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}
// Zeroes the components whose freeze bit is set in c: (1,2,3) with only the y bit set becomes
// (1,0,3).
glm::vec3 Mask(const glm::vec3& v, int c, int fx, int fy, int fz) {
    return glm::vec3((c & fx) ? 0.f : v.x, (c & fy) ? 0.f : v.y, (c & fz) ? 0.f : v.z);
}
}  // namespace

Rigidbody::Rigidbody() : id_(gNextBodyId++) {}

Rigidbody::~Rigidbody() {
    // There may be no system left at this point. After OnDisable this is a second Remove for the
    // same body.
    if (PhysicsSystem* s = PhysicsSystem::Current()) s->Remove(this);
}

// Only marks the body; the new settings reach Bullet when the world next syncs, before a step or a
// query.
void Rigidbody::Refresh() {
    if (PhysicsSystem* s = PhysicsSystem::Current()) s->MarkDirty(this);
}

void Rigidbody::SetMass(float kg) {
    // The negated comparison also catches NaN, which fails every comparison; infinity needs the
    // separate check.
    if (!(kg > 0) || !std::isfinite(kg)) {
        Log::Warn("Rigidbody '{}': mass {} must be a finite number > 0; keeping {}", name(), kg, mass_);
        return;
    }
    mass_ = kg;
    Refresh();
}

void Rigidbody::SetDrag(float d) {
    if (!(d >= 0)) {
        Log::Warn("Rigidbody '{}': drag {} must be >= 0; keeping {}", name(), d, drag_);
        return;
    }
    // No Refresh is needed, as BeforeStep reads the drag afresh on each step.
    drag_ = d;
}

void Rigidbody::SetAngularDrag(float d) {
    if (!(d >= 0)) {
        Log::Warn("Rigidbody '{}': angular drag {} must be >= 0; keeping {}", name(), d, angularDrag_);
        return;
    }
    angularDrag_ = d;
}

void Rigidbody::SetMaxAngularVelocity(float w) {
    if (!(w > 0)) {
        Log::Warn("Rigidbody '{}': max angular velocity {} must be > 0; keeping {}", name(), w,
                  maxAngularVelocity_);
        return;
    }
    // Read after each step and by SetAngularVelocity, so a body already spinning faster is slowed
    // at the end of the next step, not here.
    maxAngularVelocity_ = w;
}

void Rigidbody::SetUseGravity(bool on) {
    if (on == useGravity_) return;
    useGravity_ = on;
    Refresh();
}

void Rigidbody::SetIsKinematic(bool on) {
    if (on == isKinematic_) return;
    isKinematic_ = on;
    Refresh();
}

void Rigidbody::SetConstraints(int bits) {
    // Drops unknown bits first, so they cannot make an unchanged setting look new.
    bits &= RigidbodyConstraints::FreezeAll;
    if (bits == constraints_) return;
    constraints_ = bits;
    if (object_) {
        // Apply at once so that a velocity set right after already respects the new locks.
        btRigidBody* b = object_->rigid();
        // Motion along newly locked axes is lost: lifting the lock later does not bring it back.
        b->setLinearVelocity(detail::ToBt(
            Mask(detail::ToGlm(b->getLinearVelocity()), bits, RigidbodyConstraints::FreezePositionX,
                 RigidbodyConstraints::FreezePositionY, RigidbodyConstraints::FreezePositionZ)));
        b->setAngularVelocity(detail::ToBt(
            Mask(detail::ToGlm(b->getAngularVelocity()), bits, RigidbodyConstraints::FreezeRotationX,
                 RigidbodyConstraints::FreezeRotationY, RigidbodyConstraints::FreezeRotationZ)));
        // Wakes a sleeping body, so that one released from a lock can start to move.
        b->activate(true);
    }
    Refresh();
}

// Needs no Refresh, because the world asks for this flag whenever it draws or restores poses.
void Rigidbody::SetInterpolation(bool on) { interpolation_ = on; }

glm::vec3 Rigidbody::velocity() const {
    // Bullet holds the live value while the body is in the world; the stored one serves only
    // outside it.
    return object_ ? detail::ToGlm(object_->rigid()->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
    if (!Finite(v)) {
        Log::Warn("Rigidbody '{}': velocity must be finite; ignored", name());
        return;
    }
    glm::vec3 m = Mask(v, constraints_, RigidbodyConstraints::FreezePositionX,
                       RigidbodyConstraints::FreezePositionY, RigidbodyConstraints::FreezePositionZ);
    // Stored even when Bullet is not told. For a kinematic body in the world only this copy
    // changes, while velocity() goes on reading Bullet.
    velocity_ = m;
    if (object_ && !isKinematic_) {
        object_->rigid()->setLinearVelocity(detail::ToBt(m));
        // Setting zero does not wake a sleeping body.
        if (glm::dot(m, m) > 0) object_->rigid()->activate(true);
    }
}

glm::vec3 Rigidbody::angularVelocity() const {
    return object_ ? detail::ToGlm(object_->rigid()->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
    if (!Finite(w)) {
        Log::Warn("Rigidbody '{}': angular velocity must be finite; ignored", name());
        return;
    }
    glm::vec3 m = Mask(w, constraints_, RigidbodyConstraints::FreezeRotationX,
                       RigidbodyConstraints::FreezeRotationY, RigidbodyConstraints::FreezeRotationZ);
    float len = glm::length(m);
    // Limited after masking, so a locked axis uses up none of the limit. With a limit of 10,
    // (0,30,40) has length 50 and becomes (0,6,8).
    if (len > maxAngularVelocity_) m *= maxAngularVelocity_ / len;
    angularVelocity_ = m;
    if (object_ && !isKinematic_) {
        object_->rigid()->setAngularVelocity(detail::ToBt(m));
        if (glm::dot(m, m) > 0) object_->rigid()->activate(true);
    }
}

glm::vec3 Rigidbody::GetPointVelocity(const glm::vec3& p) const {
    // The turning part is the cross product of spin and lever arm: a spin of (0,2,0) at an offset
    // of (1,0,0) adds (0,0,-2).
    return velocity() + glm::cross(angularVelocity(), p - worldCenterOfMass());
}

glm::vec3 Rigidbody::centerOfMass() const {
    // A custom centre is returned at once, even before the world has taken it over. Otherwise the
    // body's own value is used while it is in the world.
    if (customCenterOfMass_ || !object_) return centerOfMass_;
    return object_->com;
}

void Rigidbody::SetCenterOfMass(const glm::vec3& local) {
    if (!Finite(local)) {
        Log::Warn("Rigidbody '{}': centre of mass must be finite; ignored", name());
        return;
    }
    centerOfMass_ = local;
    // The flag, not the value, marks the centre as custom, so a centre of (0,0,0) can be chosen on
    // purpose.
    customCenterOfMass_ = true;
    Refresh();
}

void Rigidbody::ResetCenterOfMass() {
    customCenterOfMass_ = false;
    centerOfMass_ = glm::vec3(0);
    Refresh();
}

glm::vec3 Rigidbody::worldCenterOfMass() const {
    // The origin of the Bullet body is its centre of mass, so no offset is added here.
    if (object_) return detail::ToGlm(object_->rigid()->getWorldTransform().getOrigin());
    return transform()->position() + transform()->rotation() * centerOfMass_;
}

// Nothing moves yet: calls add up in pending_ until BeforeStep applies and clears them, so several
// pushes before one step are summed.
void Rigidbody::AddForce(const glm::vec3& f, ForceMode mode) {
    if (!Finite(f)) {
        Log::Warn("Rigidbody '{}': force must be finite; ignored", name());
        return;
    }
    switch (mode) {
        case ForceMode::Force: pending_.force += f; break;
        // Multiplied by mass because Bullet divides it out again: an acceleration of 3 on mass 4
        // is queued as a force of 12. The mass at the time of the call counts.
        case ForceMode::Acceleration: pending_.force += f * mass_; break;
        case ForceMode::Impulse: pending_.impulse += f; break;
        case ForceMode::VelocityChange: pending_.velocityChange += f; break;
    }
}

// Uses the simulated rotation, not the one drawn between steps.
void Rigidbody::AddRelativeForce(const glm::vec3& f, ForceMode mode) { AddForce(rotation() * f, mode); }

void Rigidbody::AddTorque(const glm::vec3& t, ForceMode mode) {
    if (!Finite(t)) {
        Log::Warn("Rigidbody '{}': torque must be finite; ignored", name());
        return;
    }
    switch (mode) {
        case ForceMode::Force: pending_.torque += t; break;
        // Becomes a change of spin for one fixed step, which leaves inertia out: 10 with a step of
        // 0.02 s adds 0.2.
        case ForceMode::Acceleration: pending_.angularVelocityChange += t * Time::FixedDeltaTime(); break;
        case ForceMode::Impulse: pending_.angularImpulse += t; break;
        case ForceMode::VelocityChange: pending_.angularVelocityChange += t; break;
    }
}

void Rigidbody::AddRelativeTorque(const glm::vec3& t, ForceMode mode) { AddTorque(rotation() * t, mode); }

void Rigidbody::AddForceAtPosition(const glm::vec3& f, const glm::vec3& p, ForceMode mode) {
    if (!Finite(f) || !Finite(p)) {
        Log::Warn("Rigidbody '{}': force or position must be finite; ignored", name());
        return;
    }
    AddForce(f, mode);
    // Lever arm from the centre of mass crossed with the push; a push through the centre gives no
    // torque.
    glm::vec3 torque = glm::cross(p - worldCenterOfMass(), f);
    // The turning part follows the same mode as the push (an impulse gives an angular impulse).
    switch (mode) {
        case ForceMode::Force: pending_.torque += torque; break;
        // Scaled by mass like the push in AddForce, so both parts stand for the same force at p.
        case ForceMode::Acceleration: pending_.torque += torque * mass_; break;
        case ForceMode::Impulse: pending_.angularImpulse += torque; break;
        // Mass times a velocity change is an impulse, so the turning part goes through the body's
        // inertia as an angular impulse.
        case ForceMode::VelocityChange: pending_.angularImpulse += torque * mass_; break;
    }
}

void Rigidbody::AddExplosionForce(float force, const glm::vec3& centre, float radius, float upwardsModifier,
                                  ForceMode mode) {
    // An infinite radius passes: the falloff term becomes 0 and the body gets the full force.
    if (!std::isfinite(force) || !Finite(centre) || !(radius >= 0) || !std::isfinite(upwardsModifier)) {
        Log::Warn("Rigidbody '{}': explosion with bad values ignored", name());
        return;
    }
    glm::vec3 body = worldCenterOfMass();
    float dist = glm::length(body - centre);
    // Radius 0 means no limit and no falloff; otherwise a body at or beyond the radius is left
    // alone.
    if (radius > 0 && dist >= radius) return;
    // Falls off linearly with the distance from the true centre: 4 away with radius 10 leaves 0.6
    // of the force.
    float scale = radius > 0 ? 1.0f - dist / radius : 1.0f;
    // Lowering the source tilts the push upwards. Only the direction uses this point, not the
    // falloff.
    glm::vec3 from = centre - glm::vec3(0, upwardsModifier, 0);
    glm::vec3 d = body - from;
    float len = glm::length(d);
    // With the body right on the source there is no direction to normalize, so it is pushed
    // straight up.
    glm::vec3 dir = len > 1e-6f ? d / len : glm::vec3(0, 1, 0);
    AddForce(dir * (force * scale), mode);
}

glm::vec3 Rigidbody::position() const {
    if (!object_) return transform()->position();
    glm::vec3 p;
    glm::quat q;
    // Gives the simulated pose, which can differ from the drawn transform between steps.
    detail::PhysicsWorld::BodyPose(*object_, p, q);
    return p;
}

glm::quat Rigidbody::rotation() const {
    if (!object_) return transform()->rotation();
    return detail::ToGlm(object_->rigid()->getWorldTransform().getRotation());
}

void Rigidbody::SetPosition(const glm::vec3& p) {
    if (!Finite(p)) {
        Log::Warn("Rigidbody '{}': position must be finite; ignored", name());
        return;
    }
    // Goes through the transform, whose new version the next sync picks up: a dynamic body is
    // teleported, a kinematic one swept. Until then position() still returns the old place.
    transform()->SetPosition(p);
}

void Rigidbody::SetRotation(const glm::quat& q) {
    // A quaternion of almost no length cannot be normalized to a meaningful rotation.
    if (!Finite(q) || glm::dot(q, q) < 1e-12f) {
        Log::Warn("Rigidbody '{}': rotation must be a finite, non-zero quaternion; ignored", name());
        return;
    }
    transform()->SetRotation(glm::normalize(q));
}

void Rigidbody::MovePosition(const glm::vec3& p) {
    if (!Finite(p)) {
        Log::Warn("Rigidbody '{}': MovePosition needs a finite position; ignored", name());
        return;
    }
    // Kept until the next step, where SyncPoses uses it up; of several calls before that step the
    // last one wins.
    pending_.hasMovePosition = true;
    pending_.movePosition = p;
}

void Rigidbody::MoveRotation(const glm::quat& q) {
    if (!Finite(q) || glm::dot(q, q) < 1e-12f) {
        Log::Warn("Rigidbody '{}': MoveRotation needs a finite, non-zero quaternion; ignored", name());
        return;
    }
    pending_.hasMoveRotation = true;
    pending_.moveRotation = glm::normalize(q);
}

// Queued forces are not cleared, so any that are pending wake the body again in the next step.
void Rigidbody::Sleep() {
    if (object_ && !isKinematic_) {
        object_->rigid()->setLinearVelocity(btVector3(0, 0, 0));
        object_->rigid()->setAngularVelocity(btVector3(0, 0, 0));
        object_->rigid()->setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::WakeUp() {
    if (object_) object_->rigid()->activate(true);
}

bool Rigidbody::IsSleeping() const {
    // False for kinematic bodies and for those outside the world, whatever they are doing.
    return object_ && !isKinematic_ && object_->rigid()->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::OnEnable() {
    if (PhysicsSystem* s = PhysicsSystem::Current()) s->Add(this);
}

void Rigidbody::OnDisable() {
    if (PhysicsSystem* s = PhysicsSystem::Current()) s->Remove(this);
}

void Rigidbody::Describe(nlohmann::json& out) const {
    // Through the getter, so a body in the world reports its live velocity instead of the stored
    // one.
    glm::vec3 v = velocity();
    out["velocity"] = {v.x, v.y, v.z};
    out["isKinematic"] = isKinematic_;
    out["constraints"] = constraints_;
}

}  // namespace rv
