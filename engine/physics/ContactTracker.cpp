// Contact bookkeeping. Reports are gathered first and delivered afterwards, so game code that
// destroys, disables or moves things from a contact callback never disturbs the iteration;
// every receiver and argument is re-checked through its handle just before each call.
#include "engine/physics/ContactTracker.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsObject.h"
#include "engine/physics/Rigidbody.h"

namespace rv::detail {
namespace {

PhysicsObject* ObjectOf(const btCollisionObject* o) { return o ? static_cast<PhysicsObject*>(o->getUserPointer()) : nullptr; }

// Whether Unity-style rules report this pair: colliders of one body never report each other;
// a trigger needs a rigid body on at least one side; layers must collide.
bool Reportable(const Collider* a, const Collider* b, const PhysicsObject* oa, const PhysicsObject* ob) {
    if (oa->body && oa->body == ob->body) return false;
    if (!Physics::LayersCollide(a->gameObject()->layer(), b->gameObject()->layer())) return false;
    if (a->isTrigger() || b->isTrigger()) return oa->body || ob->body;
    return oa->dynamic() || ob->dynamic();
}

}  // namespace

void ContactTracker::Collect(btDispatcher& dispatcher) {
    std::map<Key, Pair> now;
    const int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        PhysicsObject* o0 = ObjectOf(m->getBody0());
        PhysicsObject* o1 = ObjectOf(m->getBody1());
        if (!o0 || !o1) continue;
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& cp = m->getContactPoint(k);
            if (cp.getDistance() > kContactOffset) continue;
            Collider* c0 = o0->PartAt(cp.m_index0);
            Collider* c1 = o1->PartAt(cp.m_index1);
            if (!c0 || !c1 || c0 == c1 || !Reportable(c0, c1, o0, o1)) continue;
            glm::vec3 p(cp.getPositionWorldOnB().x(), cp.getPositionWorldOnB().y(), cp.getPositionWorldOnB().z());
            // Bullet's normal points from body1 towards body0.
            glm::vec3 nrm(cp.m_normalWorldOnB.x(), cp.m_normalWorldOnB.y(), cp.m_normalWorldOnB.z());
            glm::vec3 rel = o1->StepPointVelocity(p) - o0->StepPointVelocity(p);
            PhysicsObject* oa = o0;
            PhysicsObject* ob = o1;
            Collider* a = c0;
            Collider* b = c1;
            if (a->id() > b->id()) {
                std::swap(a, b);
                std::swap(oa, ob);
                nrm = -nrm;
                rel = -rel;
            }
            Key key{a->id(), b->id()};
            float depth = -cp.getDistance();
            auto it = now.find(key);
            if (it != now.end() && it->second.depth >= depth) continue;
            Pair pr;
            pr.a = a;
            pr.b = b;
            pr.rbA = oa->body;
            pr.rbB = ob->body;
            pr.trigger = a->isTrigger() || b->isTrigger();
            pr.point = p;
            pr.normal = nrm;
            pr.relativeVelocity = rel;
            pr.depth = depth;
            now[key] = pr;
        }
    }

    reports_ = std::move(removedExits_);
    removedExits_.clear();
    for (auto& [key, pr] : now) {
        auto it = pairs_.find(key);
        if (it != pairs_.end() && it->second.trigger != pr.trigger) {
            // Became or stopped being a trigger pair: the old kind of contact ends first.
            reports_.push_back({Phase::Exit, it->second});
            pairs_.erase(it);
            it = pairs_.end();
        }
        reports_.push_back({it == pairs_.end() ? Phase::Enter : Phase::Stay, pr});
    }
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (!now.count(it->first)) {
            reports_.push_back({Phase::Exit, it->second});
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& [key, pr] : now) pairs_[key] = pr;
}

void ContactTracker::Forget(const Collider* c) {
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        const Pair& pr = it->second;
        if (pr.a.Raw() == c || pr.b.Raw() == c) {
            Report r{Phase::Exit, pr};
            r.toA = pr.a.Raw() != c;
            r.toB = pr.b.Raw() != c;
            removedExits_.push_back(r);
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
}

void ContactTracker::Clear() {
    pairs_.clear();
    reports_.clear();
    removedExits_.clear();
}

void ContactTracker::Deliver() {
    auto reports = std::move(reports_);
    reports_.clear();
    for (const Report& r : reports) {
        if (r.toA) DeliverSide(r, true);
        if (r.toB) DeliverSide(r, false);
    }
}

void ContactTracker::DeliverSide(const Report& r, bool sideA) {
    Collider* self = sideA ? r.pair.a.Get() : r.pair.b.Get();
    Collider* other = sideA ? r.pair.b.Get() : r.pair.a.Get();
    if (!self || !other) return;
    Rigidbody* selfBody = (sideA ? r.pair.rbA : r.pair.rbB).Get();
    Rigidbody* otherBody = (sideA ? r.pair.rbB : r.pair.rbA).Get();

    Collision col;
    col.collider = other;
    col.rigidbody = otherBody;
    col.gameObject = other->gameObject();
    col.transform = other->transform();
    col.point = r.pair.point;
    col.normal = sideA ? r.pair.normal : -r.pair.normal;
    col.relativeVelocity = sideA ? r.pair.relativeVelocity : -r.pair.relativeVelocity;

    GameObject* targets[2] = {self->gameObject(), nullptr};
    if (selfBody && selfBody->gameObject() != targets[0]) targets[1] = selfBody->gameObject();
    for (GameObject* g : targets) {
        if (!g) continue;
        Handle<GameObject> gh(g);
        std::vector<Handle<Component>> comps;
        comps.reserve(g->components().size());
        for (auto& c : g->components()) comps.emplace_back(c.get());
        for (auto& h : comps) {
            Component* c = h.Get();
            // Re-checked before each call: an earlier callback may have removed either side.
            if (!c || !gh || !g->activeInHierarchy() || !c->state().awoken || c->state().destroyPending) continue;
            if (!r.pair.a || !r.pair.b) return;
            if (r.pair.trigger) {
                switch (r.phase) {
                    case Phase::Enter: c->OnTriggerEnter(other); break;
                    case Phase::Stay: c->OnTriggerStay(other); break;
                    case Phase::Exit: c->OnTriggerExit(other); break;
                }
            } else {
                switch (r.phase) {
                    case Phase::Enter: c->OnCollisionEnter(col); break;
                    case Phase::Stay: c->OnCollisionStay(col); break;
                    case Phase::Exit: c->OnCollisionExit(col); break;
                }
            }
        }
    }
}

}  // namespace rv::detail
