// Closed-form ray tests for boxes and spheres, walked over Bullet's broadphase.
#include "engine/physics/ExactRayTest.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace rv::detail {
namespace {

// The entry fraction (0..1 along from->to) and world normal of a segment into a box or sphere,
// or false for a miss or a segment that starts inside (Bullet reports no hit then either).
bool RayBox(const btBoxShape& box, const btTransform& at, const btVector3& from, const btVector3& to,
            btScalar& fraction, btVector3& normal) {
    // Bullet keeps a box's half extents with the collision margin taken off; this call adds it
    // back, giving the true outer faces.
    const btVector3 h = box.getHalfExtentsWithMargin();
    // In the box's own space its faces are axis-aligned. A rigid transform keeps fractions along
    // the segment, so only the normal has to be turned back.
    const btVector3 p = at.invXform(from);
    const btVector3 d = at.invXform(to) - p;
    btScalar enter = -BT_LARGE_FLOAT, exit = BT_LARGE_FLOAT;
    int axis = -1;
    btScalar side = 0;
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of faces: outside them is a miss, between them sets no limit, and
        // dividing by d[i] is avoided.
        if (d[i] == 0) {
            if (p[i] < -h[i] || p[i] > h[i]) return false;
            continue;
        }
        // With h = 1, p = -3 and d = 4 this gives t0 = 0.5 and t1 = 1: entry halfway along,
        // through the negative face.
        btScalar t0 = (-h[i] - p[i]) / d[i], t1 = (h[i] - p[i]) / d[i];
        btScalar s = -1;  // entering through the face on the negative side
        if (t0 > t1) {
            std::swap(t0, t1);
            s = 1;
        }
        // The box is entered only once the last pair of faces is crossed, so the largest entry
        // wins. On a tie the earlier axis keeps the normal.
        if (t0 > enter) {
            enter = t0;
            axis = i;
            side = s;
        }
        exit = std::min(exit, t1);
    }
    // A negative entry means the segment starts inside or the box lies behind; entry after exit
    // means one pair of faces is left before another is reached.
    if (axis < 0 || enter < 0 || enter > 1 || enter > exit) return false;
    btVector3 n(0, 0, 0);
    n[axis] = side;
    fraction = enter;
    normal = at.getBasis() * n;
    return true;
}

bool RaySphere(const btSphereShape& sphere, const btTransform& at, const btVector3& from, const btVector3& to,
               btScalar& fraction, btVector3& normal) {
    const btScalar r = sphere.getRadius();
    const btVector3 m = from - at.getOrigin();
    const btVector3 d = to - from;
    // Terms of a*t*t + 2*b*t + c = 0. Radius 1 at the origin, x from -3 to 1: a = 16, b = -12, c =
    // 8, disc = 16, t = 0.5.
    const btScalar a = d.dot(d), b = m.dot(d), c = m.dot(m) - r * r;
    if (a == 0 || c < 0) return false;  // no length, or starts inside
    const btScalar disc = b * b - a * c;
    if (disc < 0) return false;
    // The smaller root is where the segment enters; the larger one is where it leaves.
    const btScalar t = (-b - std::sqrt(disc)) / a;
    if (t < 0 || t > 1) return false;
    fraction = t;
    normal = (m + d * t).normalized();
    return true;
}

struct Walk : btBroadphaseRayCallback {
    Walk(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& cb)
        : from(from), to(to), cb(cb) {
        btVector3 dir = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            // The large value stands in for infinity on an axis the ray does not move along.
            m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        // The ray's length, since dir has unit length: the broadphase's limit along the ray.
        m_lambda_max = dir.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (cb.m_closestHitFraction == 0) return false;  // nothing can be nearer
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        // Applies the callback's collision filter before any shape is tested.
        if (cb.needsCollision(object->getBroadphaseHandle())) Test(object);
        return true;
    }

    void Test(const btCollisionObject* object) {
        const btCollisionShape* shape = object->getCollisionShape();
        const btTransform& at = object->getWorldTransform();
        if (shape->getShapeType() != COMPOUND_SHAPE_PROXYTYPE) {
            if (!TestShape(object, shape, at, nullptr)) Fallback(object, shape, at);
            return;
        }
        auto* compound = static_cast<const btCompoundShape*>(shape);
        for (int i = 0; i < compound->getNumChildShapes(); ++i) {
            // All children are checked before any is tested, because Fallback covers the whole
            // compound and would report hits already added a second time.
            if (!Solved(compound->getChildShape(i))) {
                Fallback(object, shape, at);  // anything else inside: Bullet tests the whole compound
                return;
            }
        }
        for (int i = 0; i < compound->getNumChildShapes(); ++i) {
            // Lives only for this call, so a callback that needs the child index later must copy
            // it.
            btCollisionWorld::LocalShapeInfo info;
            info.m_shapePart = -1;
            info.m_triangleIndex = i;  // which child, as Bullet reports it
            TestShape(object, compound->getChildShape(i), at * compound->getChildTransform(i), &info);
        }
    }

    // Must name the same shapes as TestShape: the compound loop ignores its result, so a mismatch
    // would silently drop a child.
    static bool Solved(const btCollisionShape* shape) {
        return shape->getShapeType() == BOX_SHAPE_PROXYTYPE ||
               shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
    }

    // False when the shape is not one solved here.
    bool TestShape(const btCollisionObject* object, const btCollisionShape* shape, const btTransform& at,
                   btCollisionWorld::LocalShapeInfo* info) {
        btScalar fraction = 0;
        btVector3 normal;
        bool hit = false;
        if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE)
            hit = RayBox(*static_cast<const btBoxShape*>(shape), at, from, to, fraction, normal);
        else if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE)
            hit = RaySphere(*static_cast<const btSphereShape*>(shape), at, from, to, fraction, normal);
        else return false;
        // A callback that lowers its closest fraction on each hit sees only nearer ones
        // afterwards; one that leaves it alone gets them all.
        if (hit && fraction < cb.m_closestHitFraction) {
            btCollisionWorld::LocalRayResult r(object, info, normal, fraction);
            // True says the normal is already in world space.
            cb.addSingleResult(r, true);
        }
        // Also true on a miss: the shape was handled, so no Fallback is needed.
        return true;
    }

    void Fallback(const btCollisionObject* object, const btCollisionShape* shape, const btTransform& at) {
        btTransform rayFrom, rayTo;
        rayFrom.setIdentity();
        rayFrom.setOrigin(from);
        rayTo.setIdentity();
        rayTo.setOrigin(to);
        btCollisionWorld::rayTestSingle(rayFrom, rayTo, const_cast<btCollisionObject*>(object), shape, at,
                                        cb);
    }

    btVector3 from, to;
    btCollisionWorld::RayResultCallback& cb;
};

}  // namespace

void ExactRayTest(btCollisionWorld& world, const btVector3& from, const btVector3& to,
                  btCollisionWorld::RayResultCallback& callback) {
    Walk walk(from, to, callback);
    world.getBroadphase()->rayTest(from, to, walk);
}

}  // namespace rv::detail
