// The physics service: owns the simulated world, steps it once per fixed step (0.02 s of
// game time, one internal step, no sub-steps, so the same inputs give the same motion), then
// reports the step's contacts to the components. Add it to the engine with Engine::AddSystem.
//
// Per fixed step, in order:
//   1. new, changed or removed colliders and bodies are taken into the world; transforms moved
//      by game code teleport their bodies (kinematic bodies sweep there)
//   2. forces added since the last step are applied; drag, constraints and gravity act
//   3. one simulation step (vehicles included)
//   4. body poses are written to their transforms
//   5. contacts: exits for pairs touching a removed collider, then for each pair (in creation
//      order of the colliders) OnCollisionEnter/Stay/Exit or OnTriggerEnter/Stay/Exit, to the
//      components of each collider's object and of its rigid body's object when that differs.
// After the last step of a frame, EndFixedSteps(alpha) draws moving bodies between their last
// two poses; before the first step of the next, BeginFixedSteps puts them back at their
// physics pose, so FixedUpdate reads (and a transform it writes keeps) where the body is,
// not where it was drawn: how far a body gets never depends on the frame rate.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/System.h"
#include "engine/physics/Physics.h"

namespace rv {

class Collider;
class Rigidbody;
class WheelVehicle;
namespace detail {
class PhysicsWorld;
}

class PhysicsSystem : public System {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    // The system queries and components use; the last one created and still alive.
    static PhysicsSystem* Current();

    const char* Name() const override { return "Physics"; }
    void FixedStep(float dt) override;
    void BeginFixedSteps() override;
    void EndFixedSteps(float alpha) override;

    // Figures for tests, benchmarks and the dump.
    int BodyCount() const;
    int ColliderCount() const;
    uint64_t StepCount() const;
    // Contact manifolds: the most alive after any step, and how many Bullet keeps pooled
    // (a scene past that takes the rest from the heap).
    int PeakManifolds() const;
    static int ManifoldPoolSize();

    // Engine side, called by the physics components.
    void Add(Collider* c);
    void Remove(Collider* c);
    void Add(Rigidbody* rb);
    void Remove(Rigidbody* rb);
    void Add(WheelVehicle* v);
    void Remove(WheelVehicle* v);
    void MarkDirty(Collider* c);    // shape, trigger flag or material changed
    void MarkDirty(Rigidbody* rb);  // mass, kinematic flag, centre of mass or constraints changed
    detail::PhysicsWorld& world() { return *world_; }

    // Queries (Physics forwards here).
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                 bool hitTriggers, RaycastHit* hit);
    std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                       int layerMask, bool hitTriggers);
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, int layerMask,
                                         bool hitTriggers);
    void ApplyGravity(const glm::vec3& g);
    void ApplyLayerMatrix();

private:
    std::unique_ptr<detail::PhysicsWorld> world_;
};

}  // namespace rv
