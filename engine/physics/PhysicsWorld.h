// The Bullet world behind PhysicsSystem: keeps one collision object per body, static collider
// and trigger, brings changes from the scene into it before each step and queries, steps it,
// and writes the results back to the transforms.
#pragma once
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsObject.h"
#include "engine/physics/RaycastHit.h"

namespace rv {
class WheelVehicle;
}

namespace rv::detail {

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Add(Collider* c);
    void Remove(Collider* c);
    void Add(Rigidbody* rb);
    void Remove(Rigidbody* rb);
    void Add(WheelVehicle* v);
    void Remove(WheelVehicle* v);
    void MarkDirty(Collider* c);
    void MarkDirty(Rigidbody* rb);
    void MarkAllForRefilter();
    void SetGravity(const glm::vec3& g);

    // Scene changes into the world; `stepping` also consumes MovePosition/MoveRotation.
    void Sync(bool stepping = false);
    // One physics step of `dt` seconds, then poses written back to the transforms.
    void Step(float dt);
    // Draw bodies between their last two poses (alpha 0..1).
    void Interpolate(float alpha);
    // Put drawn bodies back at their last step's pose (unless game code has moved them since).
    void RestorePoses();

    bool Raycast(const glm::vec3& origin, const glm::vec3& dir, float maxDistance, int layerMask,
                 bool hitTriggers, RaycastHit* hit);
    std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& dir, float maxDistance,
                                       int layerMask, bool hitTriggers);
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, int layerMask,
                                         bool hitTriggers);

    ContactTracker& contacts() { return contacts_; }
    btDiscreteDynamicsWorld& dynamics() { return *world_; }
    int BodyCount() const { return static_cast<int>(bodies_.size()); }
    int ColliderCount() const { return static_cast<int>(colliders_.size()); }
    uint64_t StepCount() const { return steps_; }
    // Contact manifolds (pairs of touching or nearly touching objects) alive now, the most
    // alive after any step so far, and how many Bullet keeps in its pool (more come from the heap).
    int ManifoldCount() const;
    int PeakManifolds() const { return peakManifolds_; }
    // Collision algorithms (one per overlapping pair of shapes) taken from the pool at most.
    int PeakPooledAlgorithms() const { return peakAlgorithms_; }
    static int ManifoldPoolSize();
    static int AlgorithmPoolSize();
    float lastStep() const { return lastStep_; }

    // The transform pose of a body in the physics world (not the drawn one).
    static void BodyPose(const PhysicsObject& o, glm::vec3& pos, glm::quat& rot);
    static PhysicsObject* ObjectOf(const btCollisionObject* o);
    // Unity-style pairing: same body never; layers; a trigger needs a body; else a dynamic body.
    static bool ShouldPair(const PhysicsObject& a, const PhysicsObject& b);

private:
    struct Filter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
    };

    void DetectChanges();
    void RebuildStructure();
    void BuildBody(Rigidbody* rb, const std::vector<Collider*>& parts);
    void BuildStandalone(Collider* c, PhysicsObject::Kind kind, Rigidbody* attached);
    void DestroyObject(PhysicsObject* o);
    void AddToWorld(PhysicsObject& o);
    void RemoveFromWorld(PhysicsObject& o);
    void SyncPoses(bool stepping);
    void PlaceStandalone(PhysicsObject& o);
    void RecordVersions(PhysicsObject& o);
    void ApplyBodySettings(PhysicsObject& o);
    void BeforeStep(PhysicsObject& o, float dt);
    void AfterStep(PhysicsObject& o);
    void WriteTransform(PhysicsObject& o, const glm::vec3& pos, const glm::quat& rot);
    std::unique_ptr<btCollisionShape> MakeShape(const Collider& c, const glm::vec3& scale) const;

    // Pool sizes (entries); see the constructor. The busiest scene measured (ZombieMode, its
    // thrown bodies and cars, 60 s) peaked at 45 manifolds and 49 algorithms; the highways at
    // 15-20, the parking lot lower still. ~0.3 MB in all.
    static constexpr int kManifoldPool = 256;
    static constexpr int kAlgorithmPool = 512;

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    Filter filter_;

    std::vector<Collider*> colliders_;  // enabled colliders, in the order they were enabled
    std::vector<Rigidbody*> bodies_;    // enabled bodies
    std::vector<WheelVehicle*> vehicles_;
    std::unordered_set<const Rigidbody*> bodySet_;
    std::vector<std::unique_ptr<PhysicsObject>> objects_;
    std::unordered_set<const Collider*> dirtyColliders_;
    std::unordered_set<const Rigidbody*> dirtyBodies_;
    bool structureDirty_ = false;
    bool refilterAll_ = false;
    ContactTracker contacts_;
    uint64_t steps_ = 0;
    float lastStep_ = 0.02f;
    int peakManifolds_ = 0;
    int peakAlgorithms_ = 0;
};

}  // namespace rv::detail
