// The physics service's frame hooks and the entry points components and queries use.
#include "engine/physics/PhysicsSystem.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelVehicle.h"

namespace rv {
namespace {
// Owns the PhysicsWorld and passes frame hooks, component registration and queries on to it,
// adding little logic of its own. The constructor publishes the new system through gCurrent, which
// is how the static Physics functions find it. In a fixed step the world is simulated first and
// its contacts are delivered afterwards. Argument checks sit in Physics, so calls made here
// directly reach the world unchecked.
PhysicsSystem* gCurrent = nullptr;
}

PhysicsSystem* PhysicsSystem::Current() { return gCurrent; }

PhysicsSystem::PhysicsSystem() {
    // Must come before the world is made, because the PhysicsWorld constructor reads
    // Physics::gravity().
    Physics::ResetSettings();
    world_ = std::make_unique<detail::PhysicsWorld>();
    gCurrent = this;
    // Components enabled before the service existed join now.
    GameObject::ForEachObject([&](GameObject* g) {
        if (!g->activeInHierarchy()) return;
        for (auto& c : g->components()) {
            // Components whose enable call has not run yet are left out. The order of the Add
            // calls does not matter, since they only register; objects are built later from the
            // full lists.
            if (!c->isActiveAndEnabled() || !c->state().enabledCalled) continue;
            if (auto* col = dynamic_cast<Collider*>(c.get())) world_->Add(col);
            if (auto* rb = dynamic_cast<Rigidbody*>(c.get())) world_->Add(rb);
            if (auto* v = dynamic_cast<WheelVehicle*>(c.get())) world_->Add(v);
        }
    });
}

PhysicsSystem::~PhysicsSystem() {
    world_.reset();
    // Destroying an older system leaves a newer one current. Destroying the current one leaves
    // none until another is constructed.
    if (gCurrent == this) gCurrent = nullptr;
}

void PhysicsSystem::FixedStep(float dt) {
    world_->Step(dt);
    // Delivered once Step has returned, so these callbacks run outside the simulation step.
    world_->contacts().Deliver();
}

void PhysicsSystem::BeginFixedSteps() { world_->RestorePoses(); }

void PhysicsSystem::EndFixedSteps(float alpha) { world_->Interpolate(alpha); }

int PhysicsSystem::BodyCount() const { return world_->BodyCount(); }
int PhysicsSystem::ColliderCount() const { return world_->ColliderCount(); }
uint64_t PhysicsSystem::StepCount() const { return world_->StepCount(); }
int PhysicsSystem::PeakManifolds() const { return world_->PeakManifolds(); }
int PhysicsSystem::ManifoldPoolSize() { return detail::PhysicsWorld::ManifoldPoolSize(); }

void PhysicsSystem::Add(Collider* c) { world_->Add(c); }
void PhysicsSystem::Remove(Collider* c) { world_->Remove(c); }
void PhysicsSystem::Add(Rigidbody* rb) { world_->Add(rb); }
void PhysicsSystem::Remove(Rigidbody* rb) { world_->Remove(rb); }
void PhysicsSystem::Add(WheelVehicle* v) { world_->Add(v); }
void PhysicsSystem::Remove(WheelVehicle* v) { world_->Remove(v); }
void PhysicsSystem::MarkDirty(Collider* c) { world_->MarkDirty(c); }
void PhysicsSystem::MarkDirty(Rigidbody* rb) { world_->MarkDirty(rb); }

bool PhysicsSystem::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                            int layerMask, bool hitTriggers, RaycastHit* hit) {
    return world_->Raycast(origin, direction, maxDistance, layerMask, hitTriggers, hit);
}

std::vector<RaycastHit> PhysicsSystem::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                  float maxDistance, int layerMask, bool hitTriggers) {
    return world_->RaycastAll(origin, direction, maxDistance, layerMask, hitTriggers);
}

std::vector<Collider*> PhysicsSystem::OverlapSphere(const glm::vec3& center, float radius, int layerMask,
                                                    bool hitTriggers) {
    return world_->OverlapSphere(center, radius, layerMask, hitTriggers);
}

void PhysicsSystem::ApplyGravity(const glm::vec3& g) { world_->SetGravity(g); }
// Only sets a flag; the pairs are filtered again after the world's next DetectChanges.
void PhysicsSystem::ApplyLayerMatrix() { world_->MarkAllForRefilter(); }

}  // namespace rv
