// Contact bookkeeping. Reports are gathered first and delivered afterwards, so game code that
// destroys, disables or moves things from a contact callback never disturbs the iteration;
// every receiver and argument is re-checked through its handle just before each call.
#include "engine/physics/ContactTracker.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsObject.h"
#include "engine/physics/Rigidbody.h"

namespace rv::detail {
namespace {

PhysicsObject* ObjectOf(const btCollisionObject* o) {
    return o ? static_cast<PhysicsObject*>(o->getUserPointer()) : nullptr;
}

// Whether Unity-style rules report this pair: colliders of one body never report each other;
// a trigger needs a rigid body on at least one side; layers must collide.
bool Reportable(const Collider* a, const Collider* b, const PhysicsObject* oa, const PhysicsObject* ob) {
    if (oa->body && oa->body == ob->body) return false;
    if (!Physics::LayersCollide(a->gameObject()->layer(), b->gameObject()->layer())) return false;
    if (a->isTrigger() || b->isTrigger()) return oa->body || ob->body;
    return oa->dynamic() || ob->dynamic();
}

}  // namespace

void ContactTracker::Update(Pair& p, const Touch& t) {
    p.trigger = t.trigger;
    p.point = t.point;
    p.normal = t.normal;
    p.relativeVelocity = t.relativeVelocity;
}

void ContactTracker::Collect(btDispatcher& dispatcher) {
    touches_.clear();
    const int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        if (points == 0) continue;
        PhysicsObject* o0 = ObjectOf(m->getBody0());
        PhysicsObject* o1 = ObjectOf(m->getBody1());
        if (!o0 || !o1) continue;
        const size_t first = touches_.size();  // this manifold's touches: at most one per collider pair
        for (int k = 0; k < points; ++k) {
            const btManifoldPoint& cp = m->getContactPoint(k);
            if (cp.getDistance() > kContactOffset) continue;
            Collider* c0 = o0->PartAt(cp.m_index0);
            Collider* c1 = o1->PartAt(cp.m_index1);
            if (!c0 || !c1 || c0 == c1 || !Reportable(c0, c1, o0, o1)) continue;
            const btVector3& pb = cp.getPositionWorldOnB();
            glm::vec3 p(pb.x(), pb.y(), pb.z());
            // Bullet's normal points from body1 towards body0.
            glm::vec3 nrm(cp.m_normalWorldOnB.x(), cp.m_normalWorldOnB.y(), cp.m_normalWorldOnB.z());
            glm::vec3 rel = o1->StepPointVelocity(p) - o0->StepPointVelocity(p);
            Touch t{{c0->id(), c1->id()}, c0, c1,  o0->body, o1->body, c0->isTrigger() || c1->isTrigger(),
                    -cp.getDistance(),    p,  nrm, rel};
            if (c0->id() > c1->id()) {
                t.key = {c1->id(), c0->id()};
                std::swap(t.a, t.b);
                std::swap(t.rbA, t.rbB);
                t.normal = -nrm;
                t.relativeVelocity = -rel;
            }
            auto same = std::find_if(touches_.begin() + static_cast<long>(first), touches_.end(),
                                     [&](const Touch& u) { return u.key == t.key; });
            if (same == touches_.end()) touches_.push_back(t);
            else if (t.depth > same->depth) *same = t;
        }
    }
    // One touch per pair (the deepest point), in key order.
    std::sort(touches_.begin(), touches_.end(), [](const Touch& x, const Touch& y) {
        return x.key < y.key || (x.key == y.key && x.depth > y.depth);
    });
    touches_.erase(std::unique(touches_.begin(), touches_.end(),
                               [](const Touch& x, const Touch& y) { return x.key == y.key; }),
                   touches_.end());

    // Merge the step's touches with the known pairs: new ones enter, kept ones stay, lost ones exit.
    reports_ = std::move(removedExits_);
    removedExits_.clear();
    nextPairs_.clear();
    std::vector<Report> exits;
    size_t i = 0, j = 0;
    while (i < touches_.size() || j < pairs_.size()) {
        if (j == pairs_.size() || (i < touches_.size() && touches_[i].key < pairs_[j].key)) {
            const Touch& t = touches_[i++];
            Pair p;
            p.key = t.key;
            p.a = t.a;
            p.b = t.b;
            p.rbA = t.rbA;
            p.rbB = t.rbB;
            Update(p, t);
            nextPairs_.push_back(std::move(p));
            reports_.push_back({Phase::Enter, nextPairs_.back()});
        } else if (i == touches_.size() || pairs_[j].key < touches_[i].key) {
            exits.push_back({Phase::Exit, std::move(pairs_[j++])});
        } else {
            const Touch& t = touches_[i++];
            Pair& p = pairs_[j++];
            if (p.trigger != t.trigger) {
                // Became or stopped being a trigger pair: the old kind of contact ends first.
                reports_.push_back({Phase::Exit, p});
                Update(p, t);
                reports_.push_back({Phase::Enter, p});
            } else {
                Update(p, t);
                reports_.push_back({Phase::Stay, p});
            }
            nextPairs_.push_back(std::move(p));
        }
    }
    for (auto& e : exits) reports_.push_back(std::move(e));
    std::swap(pairs_, nextPairs_);
}

void ContactTracker::Forget(const Collider* c) {
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        const Pair& pr = *it;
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
        // A reused buffer: stays are reported every step for every resting contact.
        static thread_local std::vector<Handle<Component>> spare;
        std::vector<Handle<Component>> comps;
        comps.swap(spare);
        comps.clear();
        for (auto& c : g->components()) comps.emplace_back(c.get());
        for (auto& h : comps) {
            Component* c = h.Get();
            // Re-checked before each call: an earlier callback may have removed either side.
            if (!c || !gh || !g->activeInHierarchy() || !c->state().awoken || c->state().destroyPending)
                continue;
            if (!r.pair.a || !r.pair.b) break;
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
        comps.clear();
        spare.swap(comps);
    }
}

}  // namespace rv::detail
