// Small dark drops, not a fountain: the mode is a cartoon and the hit should read at a
// glance without lingering on the road.
#include "game/modes/zombie/ZombieSplat.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/modes/zombie/ZombieRunStats.h"

namespace game {

ZombieSplat* ZombieSplat::Create() {
    rv::GameObject* g = rv::GameObject::Create("ZombieSplat");
    auto* ps = g->AddComponent<rv::ParticleSystem>();
    ps->playOnAwake = false;
    ps->looping = false;
    ps->rateOverTime = 0.0f;
    ps->maxParticles = kDrops * 6;  // a few hits in quick succession
    ps->startColor = {0.42f, 0.03f, 0.03f, 1.0f};
    ps->startColorMax = {0.22f, 0.02f, 0.02f, 1.0f};
    ps->startSize = {0.06f, 0.14f};
    ps->startSpeed = {2.5f, 6.0f};
    ps->startLifetime = {0.45f, 0.85f};
    ps->gravityModifier = 1.2f;
    ps->drag = 0.6f;
    ps->endSizeScale = 0.6f;
    ps->coneAngle = 40.0f;
    ps->coneRadius = 0.2f;
    ps->look = rv::ParticleLook::Cube;
    auto* s = g->AddComponent<ZombieSplat>();
    s->particles = ps;
    return s;
}

void ZombieSplat::Splat(const glm::vec3& zombieFeet, const glm::vec3& carVelocity,
                        const glm::vec3& carForward) {
    rv::ParticleSystem* ps = particles.Get();
    if (!ps) return;
    const glm::vec3 v{carVelocity.x, 0.0f, carVelocity.z};
    const float speed = glm::length(v);
    glm::vec3 f = speed > 0.5f ? v : glm::vec3(carForward.x, 0.0f, carForward.z);
    if (glm::length(f) < 1e-4f) f = {0, 0, 1};
    f = glm::normalize(f);
    // Thrown at part of the car's speed, so the drops stay in sight ahead of it a moment.
    ps->startSpeed = {std::max(2.5f, speed * 0.45f), std::max(6.0f, speed * 0.75f)};
    // Ahead of the car and a little up, so the drops arc onto the road in front of it.
    const float yaw = std::atan2(f.x, f.z) * 57.29578f;
    transform()->SetPosition(zombieFeet + glm::vec3(0.0f, kChestHeight, 0.0f));
    transform()->SetEulerAngles({-30.0f, yaw, 0.0f});
    ps->Emit(kDrops);
    ++ZombieRunStats::splats;
}

}  // namespace game
