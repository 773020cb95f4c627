// Zombies stand 0.406 m above their root (the controller puts roots at y -0.406), so their
// feet meet the road surface at y 0.
#include "game/modes/zombie/ZombieTemplates.h"

#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/content/meshes/CarMeshes.h"
#include "game/content/meshes/RoadMeshes.h"
#include "game/core/GameTags.h"
#include "game/modes/zombie/AnimationFix.h"
#include "game/modes/zombie/DeadZombie.h"
#include "game/modes/zombie/NormalZombieController.h"
#include "game/modes/zombie/SmartZombieController.h"
#include "game/modes/zombie/ZombieExplosion.h"
#include "game/modes/zombie/ZombieLunge.h"
#include "game/modes/zombie/ZombieModeCar.h"
#include "game/modes/zombie/ZombieTuning.h"
#include "game/traffic/HWY_Properties.h"
#include "kits/vehicle/BlobShadow.h"

namespace game {

namespace {
// Assembles the mode's objects in code and hands them out as prefabs, functions that build a fresh
// copy on each call. Walking and roadside zombies share BuildZombieBody and differ in the objects
// and controllers around it; both carry a DeadBody prefab of their own variant. The prefabs
// capture what they need by value, so they go on working after the ZombieTemplates object is gone,
// and the shared pointers among those captures keep the meshes alive.
constexpr float kStandLift = 0.406f;   // m: root at -0.406, feet at 0
constexpr float kDeadBodyLift = 1.6f;  // m above the car that hit it: clear of its roof
constexpr float kShadowSize = 0.9f;    // m across a zombie's blob (shoulders and a little more)
}  // namespace

// Tuning values are copied here, so a later change of the tuning reaches only templates
// constructed after it. The meshes flag goes into the set, where the other builders read it to
// decide whether to add visuals.
ZombieTemplates::ZombieTemplates(bool meshes, const ZombieTuning& tuning)
    : set_(content::ZombieMeshes::MakeSet(meshes)),
      walkSpeed_(tuning.walkSpeed),
      runSpeed_(tuning.runSpeed),
      startDistance_(tuning.roadsideStartDistance),
      deadForce_(tuning.deadBodyForce) {}

// The trigger box reports a touch without pushing the car back, and the kinematic body is not
// moved by forces. Centred at 0.9 m with a height of 1.8 m, the box reaches from the feet at 0 to
// 1.8 m. Callers fetch the Animator from the zombie after this call, since they add none
// themselves.
rv::GameObject* ZombieTemplates::BuildZombieBody(rv::GameObject* zombie, int variant) const {
    auto* rb = zombie->AddComponent<rv::Rigidbody>();
    rb->SetIsKinematic(true);
    auto* box = zombie->AddComponent<rv::BoxCollider>();
    box->SetCenter({0.0f, 0.9f, 0.05f});
    box->SetSize({0.8f, 1.8f, 0.7f});
    box->SetIsTrigger(true);
    content::ZombieMeshes::BuildFigure(zombie, set_, variant);
    if (set_->meshes) rv::vehicle::BlobShadow::Add(zombie, {kShadowSize, kShadowSize * 0.85f}, 0.7f);
    return zombie;
}

// The yaw goes on the inner "Zombie", not on the root, so a caller can place the root without
// disturbing the facing. The lift is on the inner object too, which lets the root sit at the
// controller's height.
rv::GameObject* ZombieTemplates::BuildWalking(int variant, float yaw, rv::Transform* parent) const {
    rv::GameObject* root = rv::GameObject::Create("NormalZombie", parent);
    rv::GameObject* z = rv::GameObject::Create("Zombie", root->transform());
    z->transform()->SetLocalPosition({0.0f, kStandLift, 0.0f});
    z->transform()->SetLocalEulerAngles({0.0f, yaw, 0.0f});
    BuildZombieBody(z, variant);
    auto* c = z->AddComponent<NormalZombieController>();
    c->moveSpeed = walkSpeed_;
    c->ZombieAnim = z->GetComponent<rv::Animator>();
    // Uses the same variant, so the body that flies off matches the zombie that was hit.
    c->DeadZombie = DeadBody(variant);
    return root;
}

// Two animators work at different levels: the holder's carries the whole zombie through the lunge,
// the inner one moves the figure. AnimationFix and ZombieLunge sit beside the holder's animator,
// while SmartZombieController sits on the zombie and gets references to both.
rv::GameObject* ZombieTemplates::BuildRoadside(int variant, rv::Transform* parent) const {
    rv::GameObject* root = rv::GameObject::Create("SmartZombie", parent);
    rv::GameObject* holder = rv::GameObject::Create("Holder", root->transform());
    auto* holderAnim = holder->AddComponent<rv::Animator>();
    content::ZombieMeshes::AddHolderGraph(holderAnim);
    holderAnim->SetEnabled(false);  // the lunge waits for the car
    auto* fix = holder->AddComponent<AnimationFix>();
    auto* lunge = holder->AddComponent<ZombieLunge>();
    lunge->animator = holderAnim;
    lunge->holder = fix;
    lunge->runSpeed = runSpeed_;

    rv::GameObject* z = rv::GameObject::Create("Zombie", holder->transform());
    z->transform()->SetLocalPosition({0.0f, kStandLift, 0.0f});
    z->transform()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});  // facing the oncoming car
    BuildZombieBody(z, variant);
    auto* c = z->AddComponent<SmartZombieController>();
    c->ZombieAnim = z->GetComponent<rv::Animator>();
    c->myParentAnim = holderAnim;
    c->DeadZombie = DeadBody(variant);
    c->playerDistance = startDistance_;
    // Filled in last because the zombie's own Animator does not exist until BuildZombieBody has
    // run.
    fix->ZombieAnim = c->ZombieAnim;
    fix->myParentAnim = holderAnim;
    return root;
}

// The direction is drawn inside the function, so each spawned copy gets its own: yaw 90 faces +x
// and -90 faces -x. Drawing it outside would send all copies of this prefab the same way.
rv::Prefab ZombieTemplates::Walking(int variant) const {
    const ZombieTemplates self = *this;
    return
        [self, variant] { return self.BuildWalking(variant, rv::Random::Range(0, 2) == 0 ? 90.0f : -90.0f); };
}

rv::Prefab ZombieTemplates::Roadside(int variant) const {
    const ZombieTemplates self = *this;
    return [self, variant] { return self.BuildRoadside(variant); };
}

// Captures the mesh set and the force rather than the whole object, as the body needs nothing
// else. The shared pointer keeps the set alive for as long as a zombie holds this prefab.
rv::Prefab ZombieTemplates::DeadBody(int variant) const {
    auto set = set_;
    const float force = deadForce_;
    return [set, variant, force] {
        rv::GameObject* body = content::ZombieMeshes::BuildDeadBody(set, variant, kDeadBodyLift);
        auto* d = body->AddComponent<DeadZombie>();
        d->Force = force;
        d->rb = body->GetComponent<rv::Rigidbody>();
        // Fades as the body flies and darkens as it lands.
        if (set->meshes) rv::vehicle::BlobShadow::Add(body, {kShadowSize, kShadowSize * 1.4f}, 0.45f);
        return body;
    };
}

// The model, meshes and material are made once per call, outside the returned function, and shared
// by the cars it spawns; only the objects and the lane choice are new for each car. The body index
// wraps at the number of traffic bodies, while the paint receives the unwrapped index.
rv::Prefab ZombieTemplates::Car(int bodyIndex) const {
    const bool meshes = set_->meshes;
    auto model = std::make_shared<content::CarModel>(content::CarMeshes::TrafficCar(
        static_cast<content::TrafficBody>(bodyIndex % content::CarMeshes::TrafficBodyCount()),
        content::CarMeshes::TrafficPaint(bodyIndex)));
    std::shared_ptr<rv::Mesh> body, details, wheel;
    if (meshes) {
        body = rv::Mesh::Create(model->body, "ZombieModeCarBody");
        details = rv::Mesh::Create(model->details, "ZombieModeCarDetails");
        wheel = rv::Mesh::Create(model->wheel, "ZombieModeCarWheel");
    }
    auto lit = meshes ? rv::Material::Create(rv::ShaderKind::Lit, glm::vec4(1.0f), "ZombieModeCar") : nullptr;
    return [model, body, details, wheel, lit] {
        rv::GameObject* root = rv::GameObject::Create("ZombieModeCar");
        root->SetTag(GameTags::Traffic);
        auto* rb = root->AddComponent<rv::Rigidbody>();
        rb->SetMass(1200.0f);
        // Without gravity and with height and rotation frozen, the car stays level at the height
        // it was placed and is free to move along x and z.
        rb->SetUseGravity(false);
        rb->SetConstraints(rv::RigidbodyConstraints::FreezeRotation |
                           rv::RigidbodyConstraints::FreezePositionY);
        root->AddComponent<ZombieModeCar>();
        // One of the two middle lanes, so the car is a car to pass, not a wall.
        rv::GameObject* lane = rv::GameObject::Create("Body", root->transform());
        lane->SetTag(GameTags::Traffic);
        // The range yields 1 or 2. The lane offset sits on the child, so the root can be placed
        // without knowing which lane was drawn.
        const float x = content::RoadMeshes::LaneX[rv::Random::Range(1, 3)];
        lane->transform()->SetLocalPosition({x, 0.02f, 0.0f});
        auto* box = lane->AddComponent<rv::BoxCollider>();
        box->SetSize(model->colliderSize);
        box->SetCenter(model->colliderCenter);
        // Without meshes these pointers are null and the car is left as a collider with no
        // visuals, though it still behaves as traffic.
        if (body) {
            lane->AddComponent<rv::MeshRenderer>(body, lit);
            rv::vehicle::BlobShadow::Add(lane, {model->colliderSize.x + 0.3f, model->colliderSize.z + 0.4f},
                                         0.6f);
        }
        if (details)
            rv::GameObject::Create("Details", lane->transform())
                ->AddComponent<rv::MeshRenderer>(details, lit);
        for (int w = 0; w < 4 && wheel; ++w) {
            rv::GameObject* g = rv::GameObject::Create("Wheel_" + std::to_string(w), lane->transform());
            g->transform()->SetLocalPosition(model->wheelPositions[static_cast<size_t>(w)]);
            g->AddComponent<rv::MeshRenderer>(wheel, lit);
        }
        // Comes after the children are made, because a recursive change reaches only those already
        // attached. A negative layer means there is none to set.
        if (const int layer = HWY_Properties::Get().TrafficLayer(); layer >= 0)
            root->SetLayerRecursively(layer);
        return root;
    };
}

rv::Prefab ZombieTemplates::Explosion() const {
    return [] {
        rv::GameObject* g = rv::GameObject::Create("Explosion");
        auto* ps = g->AddComponent<rv::ParticleSystem>();
        ps->looping = false;
        ps->duration = 1.0f;
        ps->rateOverTime = 0.0f;
        // 70 particles at once and 40 more after 0.15 s, 110 in total. With a longest lifetime of
        // 1.4 s the last are gone about 1.55 s after the start.
        ps->bursts = {{0.0f, 70}, {0.15f, 40}};
        ps->startColor = {1.0f, 0.62f, 0.15f, 1.0f};
        ps->startColorMax = {0.35f, 0.32f, 0.3f, 1.0f};
        ps->startSize = {0.5f, 1.4f};
        ps->startSpeed = {4.0f, 11.0f};
        ps->startLifetime = {0.5f, 1.4f};
        ps->coneAngle = 70.0f;
        ps->coneRadius = 0.8f;
        ps->gravityModifier = -0.15f;  // smoke rises
        ps->drag = 1.5f;
        ps->endSizeScale = 2.2f;
        ps->look = rv::ParticleLook::Cube;
        g->transform()->SetEulerAngles({-90.0f, 0.0f, 0.0f});  // up
        g->AddComponent<ZombieExplosion>();
        return g;
    };
}

}  // namespace game
