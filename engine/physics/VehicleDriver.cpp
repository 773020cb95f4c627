// Bullet's ray-cast vehicle works in the chassis body's frame, whose origin is the centre of
// mass; the game places wheels relative to the car's transform, so connection points are
// shifted by the centre of mass. Brakes are given in newtons and handed to Bullet as the
// impulse of one step, which is what it expects.
#include "engine/physics/VehicleDriver.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/VehicleState.h"
#include "engine/physics/WheelVehicle.h"

namespace rv::detail {
namespace {
// Carries a WheelVehicle through one physics step on a btRaycastVehicle. Ensure keeps a
// VehicleState that matches the chassis body, PreStep copies the controls into Bullet, and
// PostStep copies wheel contacts, spin and suspension back into the readings. The calls belong in
// that order, with the world step between PreStep and PostStep. Both do nothing while the vehicle
// has no state.
constexpr float kDegToRad = 0.017453292f;
}

// The world holds a plain pointer to the action, so the action is removed before its memory goes.
// Deleting the state destroys the vehicle before the raycaster it points to, because members die
// in reverse order of declaration. Clearing the state makes a second call harmless.
void VehicleDriver::Destroy(WheelVehicle& v, btDiscreteDynamicsWorld& world) {
    VehicleState* s = v.state();
    if (!s) return;
    if (s->vehicle) world.removeAction(s->vehicle.get());
    delete s;
    v.SetState(nullptr);
}

void VehicleDriver::Ensure(WheelVehicle& v, btDiscreteDynamicsWorld& world) {
    Rigidbody* rb = v.body();
    PhysicsObject* o = rb ? rb->physicsObject() : nullptr;
    btRigidBody* chassis = o ? o->rigid() : nullptr;
    VehicleState* s = v.state();
    // The centre of mass is compared too, because it is baked into the connection points when the
    // wheels are added. Going from 4 wheels to 5 also lands in the rebuild below.
    if (s && s->chassis == chassis && s->wheelCount == v.WheelCount() &&
        s->com == (o ? o->com : glm::vec3(0)))
        return;
    // Tearing down before the next test means a car that lost its chassis body ends up with no
    // state instead of a stale one.
    Destroy(v, world);
    if (!chassis || o->kinematic || v.WheelCount() == 0) return;

    s = new VehicleState();
    v.SetState(s);
    s->chassis = chassis;
    s->wheelCount = v.WheelCount();
    s->com = o->com;
    s->raycaster = std::make_unique<VehicleRaycaster>(world, chassis);
    btRaycastVehicle::btVehicleTuning tuning;
    s->vehicle = std::make_unique<btRaycastVehicle>(tuning, chassis, s->raycaster.get());
    s->vehicle->setCoordinateSystem(0, 1, 2);  // right +X, up +Y, forward +Z
    // Bullet skips forces on a sleeping body, so a chassis that fell asleep would stop answering
    // its wheels.
    chassis->setActivationState(DISABLE_DEACTIVATION);
    for (int i = 0; i < v.WheelCount(); ++i) {
        const WheelSettings& w = v.wheel(i);
        tuning.m_suspensionStiffness = w.suspensionStiffness;
        tuning.m_suspensionCompression = w.dampingCompression;
        tuning.m_suspensionDamping = w.dampingRelaxation;
        // Bullet wants centimetres here: 0.25 m becomes 25.
        tuning.m_maxSuspensionTravelCm = w.maxSuspensionTravel * 100.0f;
        tuning.m_frictionSlip = w.frictionSlip;
        tuning.m_maxSuspensionForce = w.maxSuspensionForce;
        // With the centre of mass at y = -0.2, a connection point at y = 0.3 is handed over as
        // 0.5. The axle points to -X, so up crossed with it gives +Z, the forward axis chosen
        // above.
        btWheelInfo& info =
            s->vehicle->addWheel(ToBt(w.connectionPoint - o->com), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                                 w.suspensionRestLength, w.radius, tuning, w.isFront);
        info.m_rollInfluence = w.rollInfluence;
    }
    s->vehicle->resetSuspension();
    world.addAction(s->vehicle.get());
    auto& readings = v.readings();
    for (auto& r : readings) r.suspensionLength = 0;
}

void VehicleDriver::PreStep(WheelVehicle& v, float dt) {
    VehicleState* s = v.state();
    if (!s) return;
    btRaycastVehicle& car = *s->vehicle;
    // Taking the request clears it, so one Reset acts once; it stays pending while there is no
    // state. resetSuspension leaves the spin angles alone, hence the loop.
    if (v.TakeResetRequest()) {
        car.resetSuspension();
        for (int i = 0; i < car.getNumWheels(); ++i) {
            car.getWheelInfo(i).m_rotation = 0;
            car.getWheelInfo(i).m_deltaRotation = 0;
        }
    }
    const auto& controls = v.controls();
    bool driving = false;
    // Bounded by both counts: a wheel added since the last Ensure has controls but no Bullet wheel
    // yet.
    for (int i = 0; i < car.getNumWheels() && i < static_cast<int>(controls.size()); ++i) {
        const auto& c = controls[static_cast<size_t>(i)];
        car.setSteeringValue(c.steeringDegrees * kDegToRad, i);
        car.applyEngineForce(c.engineForce, i);
        // 3000 N over a 0.02 s step becomes 60 N·s.
        car.setBrake(c.brake * dt, i);
        driving = driving || c.engineForce != 0;
    }
    if (driving) s->chassis->activate(true);
    // The hit list must be empty before the vehicle casts its rays, or entry i would no longer
    // belong to wheel i.
    s->raycaster->BeginStep();
}

void VehicleDriver::PostStep(WheelVehicle& v, float dt) {
    VehicleState* s = v.state();
    if (!s) return;
    btRaycastVehicle& car = *s->vehicle;
    auto& readings = v.readings();
    const auto& hits = s->raycaster->hits();
    for (int i = 0; i < car.getNumWheels() && i < static_cast<int>(readings.size()); ++i) {
        const btWheelInfo& w = car.getWheelInfo(i);
        auto& r = readings[static_cast<size_t>(i)];
        r.grounded = w.m_raycastInfo.m_isInContact;
        r.ground = (r.grounded && i < static_cast<int>(hits.size())) ? hits[static_cast<size_t>(i)] : nullptr;
        r.contactPoint = ToGlm(w.m_raycastInfo.m_contactPointWS);
        r.contactNormal = ToGlm(w.m_raycastInfo.m_contactNormalWS);
        r.skid = w.m_skidInfo;
        r.suspensionLength = w.m_raycastInfo.m_suspensionLength;
        // Bullet's angle keeps growing, so it is wrapped with its sign kept: 7 rad is about 401
        // degrees and reads as 41, while -7 rad reads as -41.
        r.rotationDegrees = std::fmod(w.m_rotation / kDegToRad, 360.0f);
        // The delta is the angle turned in one step, so dt must be that step's length and not
        // zero: 0.1 rad in 0.02 s is about 286 degrees per second.
        r.spinDegreesPerSecond = w.m_deltaRotation / dt / kDegToRad;
        const WheelSettings& ws = v.wheel(i);
        // Uses the unshifted connection point, so the result is relative to the transform and not
        // to the centre of mass.
        r.localPosition = ws.connectionPoint + glm::vec3(0, -1, 0) * r.suspensionLength;
        // The spin is applied first and the steering second, so the axle turns with the steered
        // wheel. Swapped, a steered wheel would spin about the chassis X axis.
        r.localRotation = glm::angleAxis(w.m_steering, glm::vec3(0, 1, 0)) *
                          glm::angleAxis(w.m_rotation, glm::vec3(1, 0, 0));
    }
}

}  // namespace rv::detail
