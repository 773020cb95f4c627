// Bullet world bookkeeping. Membership is resolved lazily: enabling, disabling or reshaping a
// collider or body only marks the world dirty, and the next step or query rebuilds what
// changed. That keeps the order of Awake/OnEnable calls (collider before or after its body,
// child before parent) from mattering.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/VehicleDriver.h"
#include "engine/physics/WheelVehicle.h"
#include "engine/physics/WorldMath.h"

namespace rv::detail {

// Keeps Bullet's collision objects in step with the registered colliders and bodies. Add, Remove
// and MarkDirty edit the lists and dirty sets, DetectChanges adds what it finds by comparing
// transforms and layers, and RebuildStructure then destroys and rebuilds the objects affected
// through BuildStandalone and BuildBody. Each PhysicsObject is linked both ways: Bullet's user
// pointer leads to it, and its collider or body component points back, so both links must be
// dropped when it dies. The broadphase asks this filter about candidate pairs, and ShouldPair
// decides from kind, owner and layer.
bool PhysicsWorld::Filter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    auto* o0 = ObjectOf(static_cast<btCollisionObject*>(p0->m_clientObject));
    auto* o1 = ObjectOf(static_cast<btCollisionObject*>(p1->m_clientObject));
    // A Bullet object with no PhysicsObject behind it is judged by its group and mask bits
    // instead.
    if (!o0 || !o1) return (p0->m_collisionFilterGroup & p1->m_collisionFilterMask) != 0;
    return ShouldPair(*o0, *o1);
}

// A trigger pair needs a body on at least one side, so a kinematic body entering a fixed trigger
// is reported while a fixed trigger overlapping a wall is not. A solid pair needs a dynamic side,
// so two kinematic bodies, or a kinematic body and a wall, never pair. A body also never pairs
// with triggers attached to itself.
bool PhysicsWorld::ShouldPair(const PhysicsObject& a, const PhysicsObject& b) {
    if (a.solidless || b.solidless) return false;
    if (a.body && a.body == b.body) return false;
    if (!Physics::LayersCollide(a.layer, b.layer)) return false;
    bool trig = a.kind == PhysicsObject::Kind::Trigger || b.kind == PhysicsObject::Kind::Trigger;
    if (trig) return a.body || b.body;
    return a.dynamic() || b.dynamic();
}

// The pointer is set when the object is built. It stays valid while objects_ grows, because the
// vector holds unique_ptrs and the PhysicsObject itself does not move.
PhysicsObject* PhysicsWorld::ObjectOf(const btCollisionObject* o) {
    return o ? static_cast<PhysicsObject*>(o->getUserPointer()) : nullptr;
}

int PhysicsWorld::ManifoldPoolSize() { return kManifoldPool; }
int PhysicsWorld::AlgorithmPoolSize() { return kAlgorithmPool; }
int PhysicsWorld::ManifoldCount() const { return dispatcher_->getNumManifolds(); }

PhysicsWorld::PhysicsWorld() {
    // Bullet builds its pools up front and touches every entry; its defaults (4096 manifolds
    // and 4096 algorithms) are ~4.5 MB resident, far past what a scene of ours uses. A scene
    // that needs more still works: Bullet takes the rest from the heap, entry by entry.
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kManifoldPool;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kAlgorithmPool;
    // The dispatcher needs the configuration and the world needs all four parts, each taken as a
    // raw pointer, so they are built in this order and owned here.
    config_ = std::make_unique<btDefaultCollisionConfiguration>(info);
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get());
    // Set before any object is added, since pairs are filtered as they are found.
    world_->getPairCache()->setOverlapFilterCallback(&filter_);
    // Only moving objects need their boxes refreshed each step; moved statics are refreshed by hand.
    world_->setForceUpdateAllAabbs(false);
    world_->setGravity(ToBt(Physics::gravity()));
}

PhysicsWorld::~PhysicsWorld() {
    // Vehicles go first, while the bodies they drive still exist. Objects are then destroyed from
    // the back, which spares the vector any shifting.
    for (WheelVehicle* v : vehicles_) VehicleDriver::Destroy(*v, *world_);
    while (!objects_.empty()) DestroyObject(objects_.back().get());
    // The components can outlive the world, so none may keep a pointer into it.
    for (Collider* c : colliders_) c->SetPhysicsObject(nullptr, -1);
    for (Rigidbody* rb : bodies_) rb->SetPhysicsObject(nullptr);
}

// ---- membership ---------------------------------------------------------------------------

void PhysicsWorld::Add(Collider* c) {
    // The search keeps a second Add from duplicating the collider. List order matters: it becomes
    // the order of parts within a body.
    if (std::find(colliders_.begin(), colliders_.end(), c) == colliders_.end()) colliders_.push_back(c);
    structureDirty_ = true;
}

void PhysicsWorld::Remove(Collider* c) {
    auto it = std::find(colliders_.begin(), colliders_.end(), c);
    if (it == colliders_.end()) return;
    colliders_.erase(it);
    // The pointer must leave the dirty set too, as the collider may be freed before the next
    // rebuild.
    dirtyColliders_.erase(c);
    contacts_.Forget(c);
    if (PhysicsObject* o = c->physicsObject()) {
        // The slot is nulled rather than erased, so the remaining parts keep the indices that
        // match the compound's children.
        if (o->kind == PhysicsObject::Kind::Body) {
            // The compound keeps its shape until the rebuild; contacts on it no longer map here.
            for (auto& p : o->parts)
                if (p == c) p = nullptr;
            if (o->body) dirtyBodies_.insert(o->body);
        } else {
            DestroyObject(o);
        }
    }
    c->SetPhysicsObject(nullptr, -1);
    structureDirty_ = true;
}

void PhysicsWorld::Add(Rigidbody* rb) {
    // The set answers membership quickly and refuses duplicates, while the vector keeps the order
    // in which bodies are built.
    if (bodySet_.insert(rb).second) bodies_.push_back(rb);
    structureDirty_ = true;
}

void PhysicsWorld::Remove(Rigidbody* rb) {
    // Once out of bodySet_, the body no longer counts as an owner in RebuildStructure, so solid
    // colliders still naming it become static ones.
    if (!bodySet_.erase(rb)) return;
    std::erase(bodies_, rb);
    dirtyBodies_.erase(rb);
    if (PhysicsObject* o = rb->physicsObject()) {
        rb->SetVelocity(ToGlm(o->rigid()->getLinearVelocity()));  // kept for a later return
        rb->SetAngularVelocity(ToGlm(o->rigid()->getAngularVelocity()));
        for (WheelVehicle* v : vehicles_)
            if (v->body() == rb) VehicleDriver::Destroy(*v, *world_);
        DestroyObject(o);
    }
    // Triggers attached to it change owner too.
    for (auto& o : objects_)
        if (o->body == rb) o->body = nullptr;
    rb->SetPhysicsObject(nullptr);
    structureDirty_ = true;
}

void PhysicsWorld::Add(WheelVehicle* v) {
    // A vehicle has no PhysicsObject of its own, so the structure is not marked dirty.
    if (std::find(vehicles_.begin(), vehicles_.end(), v) == vehicles_.end()) vehicles_.push_back(v);
}

void PhysicsWorld::Remove(WheelVehicle* v) {
    auto it = std::find(vehicles_.begin(), vehicles_.end(), v);
    if (it == vehicles_.end()) return;
    VehicleDriver::Destroy(*v, *world_);
    vehicles_.erase(it);
}

void PhysicsWorld::MarkDirty(Collider* c) {
    // An unregistered collider needs no mark: it is built from its current state once it is added.
    // The same holds for bodies below.
    if (std::find(colliders_.begin(), colliders_.end(), c) == colliders_.end()) return;
    dirtyColliders_.insert(c);
    structureDirty_ = true;
}

void PhysicsWorld::MarkDirty(Rigidbody* rb) {
    if (!bodySet_.count(rb)) return;
    dirtyBodies_.insert(rb);
    structureDirty_ = true;
}

void PhysicsWorld::MarkAllForRefilter() { refilterAll_ = true; }

void PhysicsWorld::SetGravity(const glm::vec3& g) {
    world_->setGravity(ToBt(g));
    // Bullet hands new world gravity only to bodies that are awake. This loop gives it to sleeping
    // ones as well and wakes them, so a resting crate reacts when gravity flips.
    for (auto& o : objects_)
        if (btRigidBody* b = o->rigid()) {
            if (o->body && o->body->useGravity() && !o->kinematic) b->setGravity(ToBt(g));
            b->activate(true);
        }
}

// ---- structure ----------------------------------------------------------------------------

void PhysicsWorld::DetectChanges() {
    for (auto& up : objects_) {
        PhysicsObject& o = *up;
        // A body takes its layer from its own game object, and that layer stands for all its parts
        // whatever their objects say.
        int layer = o.transform->gameObject()->layer();
        if (layer != o.layer || refilterAll_) {
            o.layer = layer;
            o.needsReadd = true;
        }
        for (size_t i = 0; i < o.parts.size(); ++i) {
            Collider* c = o.parts[i];
            // An unchanged version skips the costlier comparisons below, and storing the new one
            // means each change is examined once.
            if (!c || c->transform()->version() == o.partVersions[i]) continue;
            o.partVersions[i] = c->transform()->version();
            // Shapes are built from absolute scale, so mirroring from (2, 1, 1) to (-2, 1, 1)
            // needs no rebuild, while a real change of size does.
            if (!Near(glm::abs(c->transform()->lossyScale()), o.partScales[i], kPoseEpsilon)) {
                dirtyColliders_.insert(c);
                structureDirty_ = true;
            } else if (o.kind == PhysicsObject::Kind::Body && o.transform->version() == o.transformVersion) {
                // A part moved inside its body: the compound must follow.
                glm::vec3 p;
                glm::quat q;
                LocalPose(*o.transform, *c, p, q);
                // Without a compound the shape sits on the centre of mass unrotated, which is the
                // identity pose.
                btTransform t = o.compound ? o.compound->getChildTransform(static_cast<int>(i))
                                           : btTransform::getIdentity();
                // Child transforms are stored relative to the centre of mass, hence p - o.com. For
                // the rotations, q and -q mean the same turn, so the absolute dot product is
                // compared with 1.
                if (!Near(p - o.com, ToGlm(t.getOrigin()), kPoseEpsilon) ||
                    std::abs(std::abs(glm::dot(q, ToGlm(t.getRotation()))) - 1.0f) > kPoseEpsilon) {
                    dirtyBodies_.insert(o.body);
                    structureDirty_ = true;
                }
            }
        }
    }
    // Cleared only after the loop, so every object has seen the request.
    refilterAll_ = false;
}

void PhysicsWorld::RebuildStructure() {
    structureDirty_ = false;
    // Groups solid colliders by body. The map is sorted by address, so it is only looked up, never
    // walked; build order comes from colliders_ and bodies_.
    std::map<const Rigidbody*, std::vector<Collider*>> wanted;
    for (Collider* c : colliders_) {
        Rigidbody* rb = c->attachedRigidbody();
        // A collider whose body is not registered is treated as unattached.
        if (rb && !bodySet_.count(rb)) rb = nullptr;
        PhysicsObject::Kind kind = c->isTrigger()
                                       ? PhysicsObject::Kind::Trigger
                                       : (rb ? PhysicsObject::Kind::Body : PhysicsObject::Kind::Static);
        PhysicsObject* cur = c->physicsObject();
        bool dirty = dirtyColliders_.count(c) > 0;
        // A standalone object cannot be altered in place, so it is dropped when its collider joins
        // a body, changes kind or owner, or is dirty. A wall given a registered Rigidbody loses
        // its static object here and joins wanted below.
        if (cur && cur->kind != PhysicsObject::Kind::Body &&
            (kind == PhysicsObject::Kind::Body || cur->kind != kind || cur->body != rb || dirty))
            DestroyObject(cur);
        if (kind == PhysicsObject::Kind::Body) {
            wanted[rb].push_back(c);
            if (dirty) dirtyBodies_.insert(rb);
        } else if (!c->physicsObject() || (c->physicsObject()->kind == PhysicsObject::Kind::Body)) {
            if (PhysicsObject* old = c->physicsObject()) {
                for (auto& p : old->parts)
                    if (p == c) p = nullptr;
                if (old->body) dirtyBodies_.insert(old->body);
                c->SetPhysicsObject(nullptr, -1);
            }
            BuildStandalone(c, kind, rb);
        }
    }
    for (Rigidbody* rb : bodies_) {
        // The lookup creates an empty list for a body without solid colliders, which BuildBody
        // turns into a solidless one.
        const std::vector<Collider*>& parts = wanted[rb];
        PhysicsObject* o = rb->physicsObject();
        // The lists are compared in order, so a part added, removed or nulled forces a rebuild
        // even if nobody marked the body.
        if (!o || o->parts != parts || dirtyBodies_.count(rb)) BuildBody(rb, parts);
    }
    // Cleared last, because the collider loop above adds to dirtyBodies_ for the body loop to use.
    dirtyColliders_.clear();
    dirtyBodies_.clear();
}

std::unique_ptr<btCollisionShape> PhysicsWorld::MakeShape(const Collider& c, const glm::vec3& scale) const {
    ColliderShape s = c.Shape();
    if (s.kind == ColliderShape::Kind::Sphere) {
        // A sphere cannot be stretched, so the largest axis wins: radius 0.5 at scale (1, 2, 3)
        // becomes 1.5.
        float r = s.radius * std::max(scale.x, std::max(scale.y, scale.z));
        return std::make_unique<btSphereShape>(std::max(r, kMinHalfExtent));
    }
    // The lower limit gives flat boxes some thickness. As for the margin, half extents (1, 1,
    // 0.02) get 0.01, while any box of at least 0.08 on its thinnest axis gets the full 0.04.
    glm::vec3 h = glm::max(s.halfExtents * scale, glm::vec3(kMinHalfExtent));
    auto box = std::make_unique<btBoxShape>(ToBt(h));
    // Bullet keeps its margin inside the box; thin boxes need a margin thinner than themselves.
    box->setMargin(std::min(0.04f, 0.5f * std::min(h.x, std::min(h.y, h.z))));
    return box;
}

void PhysicsWorld::BuildStandalone(Collider* c, PhysicsObject::Kind kind, Rigidbody* attached) {
    auto up = std::make_unique<PhysicsObject>();
    PhysicsObject& o = *up;
    o.kind = kind;
    o.body = kind == PhysicsObject::Kind::Trigger ? attached : nullptr;
    o.parts = {c};
    o.transform = c->transform();
    o.layer = c->gameObject()->layer();
    glm::vec3 scale = glm::abs(c->transform()->lossyScale());
    o.partScales = {scale};
    o.partVersions = {c->transform()->version()};
    o.shapes.push_back(MakeShape(*c, scale));
    o.object = std::make_unique<btCollisionObject>();
    o.object->setCollisionShape(o.shapes[0].get());
    o.object->setUserPointer(&o);
    o.object->setFriction(c->friction());
    o.object->setRestitution(c->bounciness());
    int flags = o.object->getCollisionFlags();
    if (kind == PhysicsObject::Kind::Trigger) {
        // Contacts are still found, but the solver applies no push for them.
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        // Triggers on bodies move every step; as kinematic objects they meet static scenery too.
        flags |= attached ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
        if (attached) o.object->setActivationState(DISABLE_DEACTIVATION);
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
    }
    o.object->setCollisionFlags(flags);
    objects_.push_back(std::move(up));
    // The pose must be set before the object enters the world, because Bullet works out its
    // broadphase box on entry and does not refresh a static one each step.
    PlaceStandalone(o);
    AddToWorld(o);
    c->SetPhysicsObject(&o, 0);
}

void PhysicsWorld::BuildBody(Rigidbody* rb, const std::vector<Collider*>& parts) {
    Transform* t = rb->transform();
    // The component's velocities serve a body that has no Bullet object yet, such as one that was
    // removed and has come back.
    glm::vec3 vel = rb->velocity(), angVel = rb->angularVelocity();
    glm::vec3 prevPos = t->position(), curPos = t->position();
    glm::quat prevRot = t->rotation(), curRot = t->rotation();
    bool hadObject = false;
    if (PhysicsObject* old = rb->physicsObject()) {
        // Keep the motion across a rebuild; the transform may show the drawn pose, so use the world's.
        hadObject = true;
        vel = ToGlm(old->rigid()->getLinearVelocity());
        angVel = ToGlm(old->rigid()->getAngularVelocity());
        prevPos = old->prevPos;
        prevRot = old->prevRot;
        // Equal versions mean game code has not moved the transform, so the simulated pose is
        // right. Otherwise the transform's pose is kept and the body starts from there.
        if (old->transform->version() == old->transformVersion) {
            BodyPose(*old, curPos, curRot);
        }
        // A vehicle is tied to the old Bullet body, so it goes before that body is freed.
        // Everything needed from the old object has been copied by now.
        for (WheelVehicle* v : vehicles_)
            if (v->body() == rb) VehicleDriver::Destroy(*v, *world_);
        DestroyObject(old);
    }

    auto up = std::make_unique<PhysicsObject>();
    PhysicsObject& o = *up;
    o.kind = PhysicsObject::Kind::Body;
    o.body = rb;
    o.parts = parts;
    o.transform = t;
    o.layer = rb->gameObject()->layer();
    o.kinematic = rb->isKinematic();

    // Parts relative to the body frame, and the centre of mass from their volumes unless set.
    std::vector<glm::vec3> pos(parts.size());
    std::vector<glm::quat> rot(parts.size());
    glm::vec3 weighted(0);
    float volume = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        Collider* c = parts[i];
        glm::vec3 scale = glm::abs(c->transform()->lossyScale());
        o.partScales.push_back(scale);
        o.partVersions.push_back(c->transform()->version());
        o.shapes.push_back(MakeShape(*c, scale));
        LocalPose(*t, *c, pos[i], rot[i]);
        ColliderShape s = c->Shape();
        // The weight is the full box volume, so parts of volume 8 at x = 0 and 2 at x = 5 put the
        // centre of mass at x = 1.
        glm::vec3 h = s.halfExtents * scale;
        float v = s.kind == ColliderShape::Kind::Sphere ? std::pow(s.radius * scale.x, 3.0f) * 4.19f
                                                        : 8 * h.x * h.y * h.z;
        // The floor keeps the total above zero for flat parts, so the division below is defined.
        v = std::max(v, 1e-6f);
        weighted += pos[i] * v;
        volume += v;
    }
    o.com =
        rb->hasCustomCenterOfMass() ? rb->centerOfMass() : (volume > 0 ? weighted / volume : glm::vec3(0));

    btCollisionShape* shape = nullptr;
    if (parts.empty()) {
        // A body with no solid collider still falls and carries its triggers, touching nothing.
        o.solidless = true;
        // The small sphere only gives Bullet a shape and an inertia; ShouldPair turns away every
        // pair of a solidless body.
        o.shapes.push_back(std::make_unique<btSphereShape>(0.05f));
        shape = o.shapes.back().get();
    } else if (parts.size() == 1 && Near(pos[0], o.com, kPoseEpsilon) &&
               std::abs(std::abs(rot[0].w) - 1.0f) < kPoseEpsilon) {
        // One collider centred on the centre of mass (the common crate or car body): its shape
        // serves directly, which spares Bullet the compound's bookkeeping on every contact.
        shape = o.shapes[0].get();
    } else {
        // The flag turns on Bullet's bounding box tree for the children, used from five parts up.
        o.compound = std::make_unique<btCompoundShape>(parts.size() > 4);
        // Children are added in part order, so a child index from a contact or ray hit is also the
        // index into parts. Bullet puts a body's origin at its centre of mass, hence the shift by
        // o.com.
        for (size_t i = 0; i < parts.size(); ++i)
            o.compound->addChildShape(ToBt(pos[i] - o.com, rot[i]), o.shapes[i].get());
        shape = o.compound.get();
    }
    // Bullet treats zero mass as immovable by forces, which is what a kinematic body needs; its
    // inertia then stays zero.
    float mass = o.kinematic ? 0.0f : rb->mass();
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    // Moves from the transform's origin to the centre of mass. With com (0, 1, 0) and a quarter
    // turn about z, the Bullet body sits at curPos + (-1, 0, 0).
    info.m_startWorldTransform = ToBt(curPos + curRot * o.com, curRot);
    // A Bullet object has one friction and one restitution, so the first part's values serve the
    // whole body.
    info.m_friction = parts.empty() ? 0.6f : parts[0]->friction();
    info.m_restitution = parts.empty() ? 0.0f : parts[0]->bounciness();
    info.m_linearDamping = 0;  // drag is applied the Unity way in BeforeStep
    info.m_angularDamping = 0;
    info.m_linearSleepingThreshold = kSleepLinear;
    info.m_angularSleepingThreshold = kSleepAngular;
    auto body = std::make_unique<btRigidBody>(info);
    body->setUserPointer(&o);
    // Bullet turns this flag on by default; clearing it leaves gyroscopic torque out of the
    // motion.
    body->setFlags(body->getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    if (o.kinematic) {
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body->setActivationState(DISABLE_DEACTIVATION);
    }
    if (!parts.empty() && !o.kinematic) {
        // Swept tests for fast bodies so a hard push does not carry them through thin walls.
        btVector3 mn, mx;
        shape->getAabb(btTransform::getIdentity(), mn, mx);
        // Half sizes of the shape's box. With (1, 0.5, 2), a step that moves the body more than
        // 0.5 is swept with a sphere of radius 0.25.
        btVector3 ext = (mx - mn) * 0.5f;
        float smallest = std::min(ext.x(), std::min(ext.y(), ext.z()));
        body->setCcdMotionThreshold(smallest);
        body->setCcdSweptSphereRadius(smallest * 0.5f);
    }
    o.object = std::move(body);
    // Keeping the earlier pose lets drawing go on smoothly across a rebuild. A new body starts
    // with both poses equal, so it is not drawn sliding in from elsewhere.
    o.prevPos = hadObject ? prevPos : curPos;
    o.prevRot = hadObject ? prevRot : curRot;
    o.curPos = curPos;
    o.curRot = curRot;
    o.frozenPos = curPos;  // frozen axes are held where the body is now
    objects_.push_back(std::move(up));
    // Adding a body makes Bullet assign it the world's gravity, so the body's own settings must
    // follow or useGravity being off would be lost.
    AddToWorld(o);
    ApplyBodySettings(o);
    if (!o.kinematic) {
        // The carried velocity is scaled by the same axis factors as the constraints, so motion
        // along an axis frozen since the last build does not survive.
        o.rigid()->setLinearVelocity(ToBt(vel * LinearFactor(rb->constraints())));
        o.rigid()->setAngularVelocity(ToBt(angVel * AngularFactor(rb->constraints())));
    }
    RecordVersions(o);
    rb->SetPhysicsObject(&o);
    // The index stored with each collider matches its place in parts and in the compound.
    for (size_t i = 0; i < parts.size(); ++i) parts[i]->SetPhysicsObject(&o, static_cast<int>(i));
}

void PhysicsWorld::ApplyBodySettings(PhysicsObject& o) {
    btRigidBody* b = o.rigid();
    Rigidbody* rb = o.body;
    if (!b || !rb) return;
    int c = rb->constraints();
    b->setLinearFactor(ToBt(LinearFactor(c)));
    b->setAngularFactor(ToBt(AngularFactor(c)));
    if (rb->useGravity() && !o.kinematic) {
        // With the flag clear, later changes of world gravity reach the body; with it set, Bullet
        // passes the body over. The explicit setGravity in each branch replaces whatever the body
        // held before.
        b->setFlags(b->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        b->setGravity(world_->getGravity());
    } else {
        b->setFlags(b->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        b->setGravity(btVector3(0, 0, 0));
    }
}

void PhysicsWorld::AddToWorld(PhysicsObject& o) {
    // The overlap filter decides every pairing, so the groups only need to be non-zero.
    const int group = btBroadphaseProxy::DefaultFilter;
    const int mask = btBroadphaseProxy::AllFilter;
    // Bodies must enter as rigid bodies to be simulated; the others only take part in collision
    // detection.
    if (btRigidBody* b = o.rigid()) world_->addRigidBody(b, group, mask);
    else world_->addCollisionObject(o.object.get(), group, mask);
    // Entering the world forms the pairs anew under the current layers and matrix, so an
    // outstanding request is met.
    o.needsReadd = false;
}

void PhysicsWorld::RemoveFromWorld(PhysicsObject& o) {
    if (btRigidBody* b = o.rigid()) world_->removeRigidBody(b);
    else world_->removeCollisionObject(o.object.get());
}

void PhysicsWorld::DestroyObject(PhysicsObject* o) {
    // Bullet holds raw pointers to the object and its shape, so it must let go before the erase
    // below frees them. The caller's pointer is dangling on return.
    RemoveFromWorld(*o);
    // A collider that moved to another body may already point at that body's new object, so only
    // links that still lead here are cleared.
    for (Collider* c : o->parts)
        if (c && c->physicsObject() == o) c->SetPhysicsObject(nullptr, -1);
    if (o->kind == PhysicsObject::Kind::Body && o->body && o->body->physicsObject() == o)
        o->body->SetPhysicsObject(nullptr);
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](auto& p) { return p.get() == o; });
    if (it != objects_.end()) objects_.erase(it);
}

}  // namespace rv::detail
