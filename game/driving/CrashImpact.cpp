// Crash sparks and smoke. The component is added before the player handler, so it sees a
// contact first and keeps the point; the handler then decides whether the run ends, and a
// fatal crash reaches PlayFatal through the crash hook in the same physics step.
#include "game/driving/CrashImpact.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/GameTags.h"
#include "kits/vehicle/CameraShake.h"

namespace game {

namespace {
rv::ParticleSystem* Emitter(const char* name, rv::Transform* parent) {
    rv::GameObject* g = rv::GameObject::Create(name, parent);
    auto* ps = g->AddComponent<rv::ParticleSystem>();
    ps->playOnAwake = false;
    ps->looping = false;
    ps->rateOverTime = 0.0f;
    ps->simulationSpace = rv::ParticleSpace::World;
    ps->shape = rv::ParticleShape::Cone;
    return ps;
}
}  // namespace

void CrashImpact::MakeEffects() {
    rv::GameObject* root = rv::GameObject::Create("CrashEffects");
    effects_ = root;
    rv::ParticleSystem* s = Emitter("CrashSparks", root->transform());
    s->startColor = rv::MeshBuilder::Hex(0xFFE082);
    s->startColorMax = rv::MeshBuilder::Hex(0xFF8F00);
    s->startSize = {0.07f, 0.15f};
    s->startSpeed = {5.0f, 12.0f};
    s->startLifetime = {0.25f, 0.6f};
    s->coneAngle = 75.0f;
    s->coneRadius = 0.2f;
    s->gravityModifier = 1.2f;
    s->drag = 1.0f;
    s->endSizeScale = 0.3f;
    s->fadeOut = false;  // hot to the end, shrinking instead
    sparks_ = s;
    rv::ParticleSystem* k = Emitter("CrashSmoke", root->transform());
    k->startColor = glm::vec4(0.35f, 0.35f, 0.36f, 0.85f);
    k->startColorMax = glm::vec4(0.6f, 0.59f, 0.57f, 0.75f);
    k->startSize = {0.3f, 0.55f};
    k->startSpeed = {1.0f, 2.5f};
    k->startLifetime = {0.8f, 1.3f};
    k->coneAngle = 35.0f;
    k->coneRadius = 0.4f;
    k->gravityModifier = -0.05f;  // drifts up
    k->drag = 0.8f;
    k->endSizeScale = 1.9f;
    k->look = rv::ParticleLook::Cube;  // lit low-poly puffs, like the rest of the world
    smoke_ = k;
}

void CrashImpact::OnCollisionEnter(const rv::Collision& c) {
    const float closing = glm::length(c.relativeVelocity);
    if (c.gameObject && c.gameObject->CompareTag(GameTags::Road)) return;
    if (closing < hitSpeed) return;
    // Metal on metal sparks and smokes; a zombie's body thrown against the car does not.
    if (const rv::Rigidbody* rb = c.rigidbody; rb && !rb->isKinematic() && rb->mass() < softBodyKg) return;
    contact_ = c.point;
    normal_ = glm::length(c.normal) > 0.5f ? c.normal : glm::vec3(0.0f, 1.0f, 0.0f);
    contactTime_ = rv::Time::GameTime();
    pendingHit_ = true;
}

void CrashImpact::Update() {
    if (!pendingHit_) return;
    pendingHit_ = false;
    Play(false);
}

void CrashImpact::PlayFatal(rv::GameObject* car) {
    CrashImpact* self = car ? car->GetComponent<CrashImpact>() : nullptr;
    if (!self) return;
    // No hard contact just now (a fall off the road): the burst comes from the car's nose.
    if (rv::Time::GameTime() - self->contactTime_ > 0.25)
        self->contact_ = car->transform()->position() + car->transform()->forward() * 2.0f;
    self->pendingHit_ = false;  // the big one instead
    self->Play(true);
}

void CrashImpact::Play(bool fatal) {
    if (!effects_) MakeEffects();
    rv::GameObject* fx = effects_.Get();
    if (!fx) return;
    // Bursts leave the contact along its normal, tipped upwards: sparks fan out over the road.
    glm::vec3 dir = glm::normalize(normal_ + glm::vec3(0.0f, 1.2f, 0.0f));
    fx->transform()->SetPositionAndRotation(
        contact_ + glm::vec3(0.0f, 0.1f, 0.0f),
        glm::quatLookAtLH(dir, std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0)));
    if (rv::ParticleSystem* s = sparks_.Get()) s->Emit(fatal ? kFatalSparks : kHitSparks);
    if (rv::ParticleSystem* k = smoke_.Get()) k->Emit(fatal ? kFatalSmoke : kHitSmoke);
    rv::vehicle::CameraShake::Kick(fatal ? kFatalShake : kHitShake);
    (fatal ? fatals_ : hits_) += 1;
}

}  // namespace game
