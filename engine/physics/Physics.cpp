// World settings kept process-wide (a new PhysicsSystem resets them) and the static query
// front that forwards to the current PhysicsSystem.
#include "engine/physics/Physics.h"

#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsSystem.h"

namespace rv {
namespace {
// Keeps the physics settings and screens query arguments before they reach the simulation. Ray
// casts go through ValidRay and a trigger choice resolved by HitTriggers, then on to
// PhysicsSystem::Current(); with no system they return false or an empty list. Setters store the
// value here first and then tell the running system, so a setting made while none exists is kept
// until the next PhysicsSystem constructor resets it. The layer matrix is symmetric, with one
// 32-bit row per layer and all pairs colliding by default.
struct Settings {
    glm::vec3 gravity{0, -9.81f, 0};
    std::array<uint32_t, 32> collides{};  // bit b of row a: layers a and b collide
    bool queriesHitTriggers = true;
    Settings() { collides.fill(~0u); }
};
Settings& S() {
    static Settings s;
    return s;
}
bool ValidLayer(int l) { return l >= 0 && l < 32; }
bool HitTriggers(QueryTriggerInteraction q) {
    return q == QueryTriggerInteraction::UseGlobal ? S().queriesHitTriggers
                                                   : q == QueryTriggerInteraction::Collide;
}
// Summing the components lets one isfinite call catch a NaN or infinity in any of them, since inf
// + -inf is NaN too. The 1e-12 bound is on the squared length, so directions shorter than 1e-6 are
// refused. Infinity is a valid maxDistance, NaN is not.
bool ValidRay(const glm::vec3& o, const glm::vec3& d, float maxDistance) {
    if (!std::isfinite(o.x + o.y + o.z) || !std::isfinite(d.x + d.y + d.z) || glm::dot(d, d) < 1e-12f ||
        std::isnan(maxDistance)) {
        Log::Warn("Physics: ray cast with a bad origin, direction or length ignored");
        return false;
    }
    // A zero or negative length is an ordinary miss, so it returns false without a warning.
    return maxDistance > 0;
}
}  // namespace

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction q) {
    PhysicsSystem* s = PhysicsSystem::Current();
    if (!s || !ValidRay(origin, direction, maxDistance)) return false;
    return s->Raycast(origin, direction, maxDistance, layerMask, HitTriggers(q), &hit);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
    PhysicsSystem* s = PhysicsSystem::Current();
    if (!s || !ValidRay(origin, direction, maxDistance)) return false;
    // The null hit asks only whether something was hit.
    return s->Raycast(origin, direction, maxDistance, layerMask, HitTriggers(q), nullptr);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, q);
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, int layerMask, QueryTriggerInteraction q) {
    PhysicsSystem* s = PhysicsSystem::Current();
    if (!s || !ValidRay(origin, direction, maxDistance)) return {};
    return s->RaycastAll(origin, direction, maxDistance, layerMask, HitTriggers(q));
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, int layerMask,
                                              QueryTriggerInteraction q) {
    PhysicsSystem* s = PhysicsSystem::Current();
    if (!s) return {};
    // Written as !(radius >= 0) so that a NaN radius is refused along with negative ones; zero is
    // allowed.
    if (!std::isfinite(center.x + center.y + center.z) || !(radius >= 0)) {
        Log::Warn("Physics: overlap sphere with a bad centre or radius ignored");
        return {};
    }
    return s->OverlapSphere(center, radius, layerMask, HitTriggers(q));
}

glm::vec3 Physics::gravity() { return S().gravity; }

void Physics::SetGravity(const glm::vec3& g) {
    if (!std::isfinite(g.x + g.y + g.z)) {
        Log::Warn("Physics: gravity must be finite; keeping the old value");
        return;
    }
    S().gravity = g;
    // The simulation holds its own copy of gravity, so a running one has to be told.
    if (PhysicsSystem* s = PhysicsSystem::Current()) s->ApplyGravity(g);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    // The range check also keeps the shifts below defined: a 32-bit value may only be shifted by 0
    // to 31.
    if (!ValidLayer(a) || !ValidLayer(b)) {
        Log::Warn("Physics: IgnoreLayerCollision({}, {}) needs layers 0..31", a, b);
        return;
    }
    auto& m = S().collides;
    if (ignore) {
        // Both rows change so that LayersCollide need read only one. For layers 3 and 5 this
        // clears bit 5 of row 3 and bit 3 of row 5.
        m[size_t(a)] &= ~(1u << b);
        m[size_t(b)] &= ~(1u << a);
    } else {
        m[size_t(a)] |= 1u << b;
        m[size_t(b)] |= 1u << a;
    }
    if (PhysicsSystem* s = PhysicsSystem::Current()) s->ApplyLayerMatrix();
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return !LayersCollide(a, b);
}

bool Physics::LayersCollide(int a, int b) {
    // A layer outside the matrix counts as colliding, in line with GetIgnoreLayerCollision, which
    // answers false for it.
    if (!ValidLayer(a) || !ValidLayer(b)) return true;
    return (S().collides[size_t(a)] >> b) & 1u;
}

bool Physics::queriesHitTriggers() { return S().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { S().queriesHitTriggers = hit; }

// Only the stored values change; a running world keeps its gravity and pairs until it is told.
void Physics::ResetSettings() { S() = Settings(); }

}  // namespace rv
