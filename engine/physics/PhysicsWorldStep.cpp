// Stepping half of PhysicsWorld: poses from the scene into Bullet before a step, forces and
// Unity-style drag and locks around it, and poses back to the transforms after it.
#include <LinearMath/btPoolAllocator.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/VehicleDriver.h"
#include "engine/physics/WheelVehicle.h"
#include "engine/physics/WorldMath.h"

namespace rv::detail {

// ---- poses --------------------------------------------------------------------------------

void PhysicsWorld::BodyPose(const PhysicsObject& o, glm::vec3& pos, glm::quat& rot) {
    // Bullet places a body at its centre of mass, so the rotated offset is taken off to get the
    // transform's position. With com (0,1,0), no rotation and a Bullet origin of (0,5,0), the
    // position is (0,4,0).
    const btTransform& t = o.object->getWorldTransform();
    rot = ToGlm(t.getRotation());
    pos = ToGlm(t.getOrigin()) - rot * o.com;
}

// Remembers the transform versions that physics has already seen. A later difference means that
// someone else moved the transform, so this must run after each pose that physics writes or takes
// in.
void PhysicsWorld::RecordVersions(PhysicsObject& o) {
    o.transformVersion = o.transform->version();
    for (size_t i = 0; i < o.parts.size(); ++i)
        if (o.parts[i]) o.partVersions[i] = o.parts[i]->transform()->version();
}

// Places an object that holds a single collider, at the collider's shape centre. Nothing happens
// once its part has become null.
void PhysicsWorld::PlaceStandalone(PhysicsObject& o) {
    Collider* c = o.parts[0];
    if (!c) return;
    const Transform* t = c->transform();
    glm::vec3 pos = t->TransformPoint(c->Shape().center);
    glm::quat rot = t->rotation();
    if (o.body && o.body->physicsObject() && o.body->physicsObject()->rigid()) {
        // Follow the body's world pose, not the drawn one the transforms may show between steps.
        const PhysicsObject& b = *o.body->physicsObject();
        glm::vec3 bp;
        glm::quat bq;
        BodyPose(b, bp, bq);
        const Transform* bt = b.transform;
        // Takes the collider's offset from the drawn body and applies it to the physics pose.
        // Unrotated, with the body drawn at x = 4 but simulated at x = 5, a collider at x = 6 goes
        // to 5 + (6 - 4) = 7.
        glm::quat inv = glm::inverse(bt->rotation());
        pos = bp + bq * (inv * (pos - bt->position()));
        rot = bq * (inv * rot);
    }
    btTransform x = ToBt(pos, rot);
    o.object->setWorldTransform(x);
    // Setting both poses alike keeps Bullet from seeing the move as motion.
    o.object->setInterpolationWorldTransform(x);
    o.transformVersion = t->version();
    // The bounds can only be refreshed while the object is in the world, which the broadphase
    // handle shows.
    if (o.object->getBroadphaseHandle()) world_->updateSingleAabb(o.object.get());
}

void PhysicsWorld::SyncPoses(bool stepping) {
    for (auto& up : objects_) {
        PhysicsObject& o = *up;
        if (o.kind != PhysicsObject::Kind::Body) {
            // Objects tied to a body are placed on each sync, because the body's physics pose
            // matters too and the transform's version does not reveal a change in it.
            if (o.body || o.transform->version() != o.transformVersion) PlaceStandalone(o);
            continue;
        }
        btRigidBody* b = o.rigid();
        Rigidbody* rb = o.body;
        glm::vec3 pos;
        glm::quat rot;
        bool moved = false, sweep = false;
        if (o.transform->version() != o.transformVersion) {
            pos = o.transform->position();
            rot = o.transform->rotation();
            moved = true;
            // A kinematic body moved through its transform is swept: its interpolation pose stays
            // behind, and BeforeStep derives a velocity from the gap.
            sweep = o.kinematic;
        }
        auto& pend = rb->pending();
        // Queued moves win over a transform change, each for its own half of the pose, and are
        // used up here. Queries pass stepping = false and leave them waiting.
        if (stepping && (pend.hasMovePosition || pend.hasMoveRotation)) {
            // With only one of the two moves queued, the other half comes from the current physics
            // pose.
            if (!moved) BodyPose(o, pos, rot);
            if (pend.hasMovePosition) pos = pend.movePosition;
            if (pend.hasMoveRotation) rot = pend.moveRotation;
            pend.hasMovePosition = pend.hasMoveRotation = false;
            moved = true;
            sweep = o.kinematic;
        }
        if (!moved) continue;
        // The reverse of BodyPose: from the transform's position to the centre of mass.
        btTransform x = ToBt(pos + rot * o.com, rot);
        b->setWorldTransform(x);
        if (!sweep) {
            // A teleport: no sweep, no interpolation streak, frozen axes held at the new place.
            b->setInterpolationWorldTransform(x);
            o.prevPos = o.curPos = pos;
            o.prevRot = o.curRot = rot;
            o.frozenPos = pos;
        } else {
            o.curPos = pos;
            o.curRot = rot;
        }
        b->activate(true);
        world_->updateSingleAabb(b);
        // Marks the move as taken in; otherwise the next sync would apply the same transform
        // change again.
        RecordVersions(o);
    }
}

void PhysicsWorld::Sync(bool stepping) {
    DetectChanges();
    // Structure comes first, because the steps below work on the objects it leaves behind; poses
    // come last, when the bodies and vehicles are in place.
    if (structureDirty_ || !dirtyBodies_.empty() || !dirtyColliders_.empty()) RebuildStructure();
    for (auto& o : objects_)
        if (o->needsReadd) {
            RemoveFromWorld(*o);
            AddToWorld(*o);
            // Settings follow the add because Bullet may overwrite a body's gravity with the
            // world's when the body is added.
            if (o->kind == PhysicsObject::Kind::Body) ApplyBodySettings(*o);
        }
    for (WheelVehicle* v : vehicles_) VehicleDriver::Ensure(*v, *world_);
    SyncPoses(stepping);
}

// Turns what game code queued since the last step into velocities and forces, and records the
// motion the body enters the step with.
void PhysicsWorld::BeforeStep(PhysicsObject& o, float dt) {
    btRigidBody* b = o.rigid();
    Rigidbody* rb = o.body;
    auto& p = rb->pending();
    if (o.kinematic) {
        // The interpolation pose still holds the place before the sweep. A move of 0.1 in a step
        // of 0.02 s gives a speed of 5.
        btVector3 v0 = b->getInterpolationWorldTransform().getOrigin();
        o.stepVelocity = ToGlm((b->getWorldTransform().getOrigin() - v0) / dt);
        o.stepAngularVelocity = glm::vec3(0);
    } else {
        const glm::vec3 lf = LinearFactor(rb->constraints()), af = AngularFactor(rb->constraints());
        glm::vec3 v = ToGlm(b->getLinearVelocity());
        glm::vec3 w = ToGlm(b->getAngularVelocity());
        // An impulse is divided by the mass, a velocity change is not: an impulse of 10 on mass 2
        // adds 5. Both are masked by the locked axes.
        v += (p.impulse / rb->mass() + p.velocityChange) * lf;
        w += p.angularVelocityChange * af;
        if (glm::dot(p.angularImpulse, p.angularImpulse) > 0)
            w += ToGlm(b->getInvInertiaTensorWorld() * ToBt(p.angularImpulse)) * af;
        // Unity-style drag: a fraction of the velocity per second, never reversing it.
        v *= std::max(0.0f, 1.0f - rb->drag() * dt);
        w *= std::max(0.0f, 1.0f - rb->angularDrag() * dt);
        // Masks the whole velocity, since the body may already have been moving along a locked
        // axis.
        v *= lf;
        w *= af;
        b->setLinearVelocity(ToBt(v));
        b->setAngularVelocity(ToBt(w));
        // Bullet integrates these during the step, so this step's drag does not touch them and
        // stepVelocity does not include them.
        if (glm::dot(p.force, p.force) > 0) b->applyCentralForce(ToBt(p.force));
        if (glm::dot(p.torque, p.torque) > 0) b->applyTorque(ToBt(p.torque));
        bool pushed = glm::dot(p.force, p.force) + glm::dot(p.torque, p.torque) +
                          glm::dot(p.impulse, p.impulse) + glm::dot(p.velocityChange, p.velocityChange) +
                          glm::dot(p.angularImpulse, p.angularImpulse) +
                          glm::dot(p.angularVelocityChange, p.angularVelocityChange) >
                      0;
        // Bullet does not move a sleeping body, so a push has to wake it. Squared lengths are
        // summed, so opposite pushes cannot cancel out in this test.
        if (pushed) b->activate(true);
        o.stepVelocity = v;
        o.stepAngularVelocity = w;
    }
    o.stepCom = ToGlm(b->getWorldTransform().getOrigin());
    // Cleared for kinematic bodies too, so forces queued on them do not pile up and burst out once
    // they become dynamic.
    p.force = p.torque = p.impulse = p.angularImpulse = p.velocityChange = p.angularVelocityChange =
        glm::vec3(0);
}

void PhysicsWorld::AfterStep(PhysicsObject& o) {
    btRigidBody* b = o.rigid();
    Rigidbody* rb = o.body;
    if (!o.kinematic) {
        const int c = rb->constraints();
        btTransform x = b->getWorldTransform();
        if (c & RigidbodyConstraints::FreezePosition) {
            // Hold frozen coordinates exactly; the solver only keeps them close.
            glm::vec3 com = ToGlm(x.getOrigin());
            // frozenPos is a transform position, so it is converted to a centre of mass using the
            // rotation after the step. A body with an offset centre can thus turn while its
            // transform stays put.
            glm::vec3 held = o.frozenPos + ToGlm(x.getBasis() * ToBt(o.com));
            if (c & RigidbodyConstraints::FreezePositionX) com.x = held.x;
            if (c & RigidbodyConstraints::FreezePositionY) com.y = held.y;
            if (c & RigidbodyConstraints::FreezePositionZ) com.z = held.z;
            x.setOrigin(ToBt(com));
            b->setWorldTransform(x);
        }
        b->setLinearVelocity(b->getLinearVelocity() * ToBt(LinearFactor(c)));
        glm::vec3 w = ToGlm(b->getAngularVelocity()) * AngularFactor(c);
        float len = glm::length(w);
        // Scales the whole vector to keep the axis of spin: a length of 14 with a limit of 7 is
        // halved.
        if (len > rb->maxAngularVelocity()) w *= rb->maxAngularVelocity() / len;
        b->setAngularVelocity(ToBt(w));
        // The old pose must be saved before BodyPose overwrites it; Interpolate blends between the
        // two.
        o.prevPos = o.curPos;
        o.prevRot = o.curRot;
        BodyPose(o, o.curPos, o.curRot);
        WriteTransform(o, o.curPos, o.curRot);
    } else {
        o.prevPos = o.curPos;
        o.prevRot = o.curRot;
        BodyPose(o, o.curPos, o.curRot);
        // Writes only a real difference, so a kinematic transform set by game code keeps its
        // version. The absolute dot product is needed because q and -q are the same rotation.
        if (!Near(o.curPos, o.transform->position(), kPoseEpsilon) ||
            std::abs(std::abs(glm::dot(o.curRot, o.transform->rotation())) - 1.0f) > kPoseEpsilon)
            WriteTransform(o, o.curPos, o.curRot);
    }
}

void PhysicsWorld::WriteTransform(PhysicsObject& o, const glm::vec3& pos, const glm::quat& rot) {
    o.transform->SetPositionAndRotation(pos, rot);
    // Recording right after the write keeps SyncPoses from taking physics' own pose for a move by
    // game code.
    RecordVersions(o);
}

void PhysicsWorld::Step(float dt) {
    // Written this way round, the test also rejects NaN along with zero and negative steps.
    if (!(dt > 0)) return;
    lastStep_ = dt;
    // Must come before the forces: it settles which bodies exist, and its sweeps give BeforeStep
    // the kinematic velocities.
    Sync(true);
    for (auto& o : objects_)
        if (o->kind == PhysicsObject::Kind::Body) BeforeStep(*o, dt);
    for (WheelVehicle* v : vehicles_) VehicleDriver::PreStep(*v, dt);
    // Exactly one internal step of dt: no sub-steps, no accumulated remainder.
    world_->stepSimulation(dt, 0, dt);
    for (auto& o : objects_)
        if (o->kind == PhysicsObject::Kind::Body) AfterStep(*o);
    for (WheelVehicle* v : vehicles_) VehicleDriver::PostStep(*v, dt);
    ++steps_;
    peakManifolds_ = std::max(peakManifolds_, dispatcher_->getNumManifolds());
    // Entries in use are the pool's size minus the free ones: 512 with 463 free is 49.
    if (const btPoolAllocator* pool = config_->getCollisionAlgorithmPool())
        peakAlgorithms_ = std::max(peakAlgorithms_, pool->getMaxCount() - pool->getFreeCount());
    // Collected after the step, from the manifolds that it left in the dispatcher.
    contacts_.Collect(*dispatcher_);
}

void PhysicsWorld::RestorePoses() {
    for (auto& up : objects_) {
        PhysicsObject& o = *up;
        if (!o.dynamic() || !o.body->interpolation()) continue;
        if (o.transform->version() != o.transformVersion) continue;    // moved by game code: a teleport
        if (o.prevPos == o.curPos && o.prevRot == o.curRot) continue;  // never drawn elsewhere
        // The transform goes back to the simulated pose, so code that reads it does not see the
        // blend left by Interpolate.
        WriteTransform(o, o.curPos, o.curRot);
    }
}

void PhysicsWorld::Interpolate(float alpha) {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    for (auto& up : objects_) {
        PhysicsObject& o = *up;
        if (!o.dynamic() || !o.body->interpolation()) continue;
        if (o.transform->version() != o.transformVersion) continue;  // moved by game code since the step
        if (o.prevPos == o.curPos && o.prevRot == o.curRot) continue;
        // Only the transform is written, not the Bullet body. From x = 2 to x = 4, alpha 0.25
        // draws the body at 2.5. The versions recorded with the write allow repeated calls between
        // steps.
        WriteTransform(o, glm::mix(o.prevPos, o.curPos, alpha), glm::slerp(o.prevRot, o.curRot, alpha));
    }
}

}  // namespace rv::detail
