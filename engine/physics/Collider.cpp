// Collider registration with the physics world; the world decides each step whether the
// collider is static scenery, a trigger of its own, or part of a body.
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace rv {
namespace {
// Ids only count up, so an earlier-created collider has the lower one; contact pairs are keyed and
// sorted by it.
uint64_t gNextColliderId = 1;
}

Collider::Collider() : id_(gNextColliderId++) {}

Collider::~Collider() {
    // A set object_ means the physics world still has a record of this collider, which must go
    // before the memory does.
    if (object_)
        if (PhysicsSystem* s = PhysicsSystem::Current()) s->Remove(this);
}

void Collider::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider::SetFriction(float f) {
    // Written as a negation so that NaN, which fails every comparison, is rejected too.
    if (!(f >= 0)) {
        Log::Warn("Collider '{}': friction {} is not a number >= 0; keeping {}", name(), f, friction_);
        return;
    }
    friction_ = f;
    ShapeChanged();
}

void Collider::SetBounciness(float b) {
    if (!(b >= 0)) {
        Log::Warn("Collider '{}': bounciness {} is not a number >= 0; keeping {}", name(), b, bounciness_);
        return;
    }
    // Values above 1 are capped rather than refused: 1.5 is stored as 1.
    bounciness_ = std::min(b, 1.0f);
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    if (!gameObject()) return nullptr;
    for (const Transform* t = transform(); t; t = t->parent()) {
        Rigidbody* rb = t->gameObject()->GetComponent<Rigidbody>();
        // The nearest Rigidbody decides, even when disabled: the search ends there with null
        // instead of trying bodies further up.
        if (rb) return rb->isActiveAndEnabled() ? rb : nullptr;
    }
    return nullptr;
}

void Collider::OnEnable() {
    if (PhysicsSystem* s = PhysicsSystem::Current()) s->Add(this);
}

void Collider::OnDisable() {
    if (PhysicsSystem* s = PhysicsSystem::Current()) s->Remove(this);
}

void Collider::ShapeChanged() {
    // With no current physics system the new values simply stay in the fields.
    if (PhysicsSystem* s = PhysicsSystem::Current()) s->MarkDirty(this);
}

}  // namespace rv
