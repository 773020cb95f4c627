// Ray casts and overlap tests of PhysicsWorld. Like Unity, a ray that starts inside a collider
// does not report that collider, and layer masks and triggers are judged per collider (a
// body's compound may mix layers).
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ExactRayTest.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace rv::detail {
namespace {
constexpr float kLongestRay = 1e5f;  // Bullet needs an end point; "infinite" rays stop here

// Collects the hits of one ray. Closest mode keeps a single hit and shrinks the ray with each
// accepted one; all mode never shrinks it, so farther colliders are still reported.
struct QueryRay : btCollisionWorld::RayResultCallback {
    QueryRay(const glm::vec3& o, const glm::vec3& d, float len, int mask, bool triggers, bool all)
        : origin(o), dir(d), length(len), mask(mask), triggers(triggers), all(all) {}

    // Coarse test per Bullet object, replacing Bullet's own group and mask check. Layers wait for
    // addSingleResult, where the part that was hit is known.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = PhysicsWorld::ObjectOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (!o) return false;
        if (o->kind == PhysicsObject::Kind::Trigger && !triggers) return false;
        return !o->solidless;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        auto* o = PhysicsWorld::ObjectOf(r.m_collisionObject);
        // m_triangleIndex carries the part number within the object; a hit without shape info
        // counts as part 0.
        int part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0;
        Collider* c = o ? o->PartAt(part) : nullptr;
        // Returning the unchanged fraction rejects a hit: the ray goes on as if nothing was there.
        if (!c || !c->isActiveAndEnabled()) return m_closestHitFraction;
        if (c->isTrigger() && !triggers) return m_closestHitFraction;
        // Mask 5 has bits 0 and 2 set, so layer 2 passes (5 >> 2 is 1) and layer 1 fails (5 >> 1
        // is 2, lowest bit 0).
        if (!((static_cast<unsigned>(mask) >> c->gameObject()->layer()) & 1u)) return m_closestHitFraction;
        // Relies on ClosestPoint returning the point itself for a point inside. An origin within
        // 1e-5 of the surface counts as inside too.
        if (glm::length(c->ClosestPoint(origin) - origin) < 1e-5f)
            return m_closestHitFraction;  // starts inside
        RaycastHit h;
        // The fraction runs from 0 to 1 along the ray: 0.25 on a ray of length 40 is a distance of
        // 10.
        h.distance = r.m_hitFraction * length;
        h.point = origin + dir * h.distance;
        // A local normal only needs the object's rotation, as a direction has no position.
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        h.normal = glm::normalize(ToGlm(n));
        h.collider = c;
        h.rigidbody = o->kind == PhysicsObject::Kind::Static ? nullptr : o->body;
        h.transform = h.rigidbody ? h.rigidbody->transform() : c->transform();
        m_collisionObject = r.m_collisionObject;
        if (all) {
            hits.push_back(h);
            return m_closestHitFraction;
        }
        // The distance check keeps the nearest hit even if a farther one is reported later.
        if (hits.empty() || h.distance < hits[0].distance) hits = {h};
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }

    glm::vec3 origin, dir;
    float length;
    int mask;
    bool triggers, all;
    std::vector<RaycastHit> hits;
};

}  // namespace

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           int layerMask, bool hitTriggers, RaycastHit* hit) {
    // Brings scene changes in first, without stepping, so queued MovePosition and MoveRotation
    // calls stay queued for the next step.
    Sync();
    // The caller's direction may have any non-zero length; the unit length makes fraction times
    // length a world distance.
    glm::vec3 dir = glm::normalize(direction);
    float len = std::min(maxDistance, kLongestRay);
    QueryRay cb(origin, dir, len, layerMask, hitTriggers, false);
    ExactRayTest(*world_, ToBt(origin), ToBt(origin + dir * len), cb);
    if (cb.hits.empty()) return false;
    // The caller may pass null to learn only whether something was hit.
    if (hit) *hit = cb.hits[0];
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                 float maxDistance, int layerMask, bool hitTriggers) {
    Sync();
    glm::vec3 dir = glm::normalize(direction);
    float len = std::min(maxDistance, kLongestRay);
    QueryRay cb(origin, dir, len, layerMask, hitTriggers, true);
    ExactRayTest(*world_, ToBt(origin), ToBt(origin + dir * len), cb);
    // Hits arrive in traversal order, not by distance. Equal distances keep the order in which
    // they were reported.
    std::stable_sort(cb.hits.begin(), cb.hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return cb.hits;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, int layerMask,
                                                   bool hitTriggers) {
    Sync();
    std::vector<Collider*> out;
    Bounds probe(center, glm::vec3(2 * radius));
    // Walks the collider list rather than Bullet's objects, so the result follows the order of
    // enabling, not distance, and the cost grows with the number of colliders.
    for (Collider* c : colliders_) {
        if (c->isTrigger() && !hitTriggers) continue;
        if (!((static_cast<unsigned>(layerMask) >> c->gameObject()->layer()) & 1u)) continue;
        // Cheap box test first; the exact distance below decides, since a box can overlap the
        // probe's corners while the sphere misses.
        if (!c->bounds().Intersects(probe)) continue;
        // A centre inside a collider gives distance 0 and counts, unlike a ray's start. Touching
        // at exactly the radius counts as well.
        if (glm::length(c->ClosestPoint(center) - center) <= radius) out.push_back(c);
    }
    return out;
}

}  // namespace rv::detail
