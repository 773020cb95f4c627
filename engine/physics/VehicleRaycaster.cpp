// Wheel rays with the game's filtering rules.
#include "engine/physics/VehicleRaycaster.h"

#include "engine/physics/Collider.h"
#include "engine/physics/ExactRayTest.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsObject.h"

namespace rv::detail {
namespace {

// Finds what a wheel ray lands on and turns it into the result Bullet's vehicle reads. castRay
// hands a WheelRay to ExactRayTest; needsCollision filters the candidates and addSingleResult maps
// the hit part to its Collider. castRay then appends one entry to the hit list, whether the ray
// hit or not.
struct WheelRay : btCollisionWorld::ClosestRayResultCallback {
    WheelRay(const btVector3& from, const btVector3& to, const btCollisionObject* chassis)
        : ClosestRayResultCallback(from, to), chassis(chassis) {
        auto* co = static_cast<const PhysicsObject*>(chassis->getUserPointer());
        chassisLayer = co ? co->layer : 0;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // This override replaces Bullet's group and mask test. An object without a PhysicsObject
        // record has no layer to check and is accepted.
        if (obj == chassis || !obj->hasContactResponse()) return false;
        auto* o = static_cast<const PhysicsObject*>(obj->getUserPointer());
        return !o || (!o->solidless && Physics::LayersCollide(o->layer, chassisLayer));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        btScalar f = ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
        auto* o = static_cast<const PhysicsObject*>(r.m_collisionObject->getUserPointer());
        // Without shape info the hit counts as part 0. Each call overwrites the last, so results
        // must arrive ever nearer, as the base class also expects.
        part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0;
        hitCollider = o ? o->PartAt(part) : nullptr;
        return f;
    }
    const btCollisionObject* chassis;
    int chassisLayer = 0;
    int part = 0;
    Collider* hitCollider = nullptr;
};

}  // namespace

void* VehicleRaycaster::castRay(const btVector3& from, const btVector3& to,
                                btVehicleRaycasterResult& result) {
    // Solved in closed form (ExactRayTest): Bullet's iterative cast lands wheel rays up to half
    // a metre above a very large ground box, or misses it.
    WheelRay ray(from, to, chassis_);
    ExactRayTest(world_, from, to, ray);
    if (!ray.hasHit()) {
        // A miss takes a slot too, so later wheels keep their index: if the second of four rays
        // misses, the list is hit, null, hit, hit. Returning null tells the vehicle that the wheel
        // is in the air.
        hits_.push_back(nullptr);
        return nullptr;
    }
    result.m_hitPointInWorld = ray.m_hitPointWorld;
    result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
    // Bullet derives the spring length from this fraction. With a 0.3 m rest length and a 0.35 m
    // radius the ray is 0.65 m long; a fraction of 0.8 is 0.52 m, which leaves 0.17 m of spring.
    result.m_distFraction = ray.m_closestHitFraction;
    hits_.push_back(ray.hitCollider);
    return const_cast<btCollisionObject*>(ray.m_collisionObject);
}

}  // namespace rv::detail
