// Moves on game time toward the car's lane; the lunge stops after `maxTravel` so a zombie
// the car has passed does not chase it down the road.
#include "game/modes/zombie/ZombieLunge.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "game/content/meshes/ZombieMeshes.h"
#include "game/modes/zombie/AnimationFix.h"
#include "kits/vehicle/ChaseCamera.h"

namespace game {

void ZombieLunge::Update() {
    rv::Animator* a = animator.Get();
    if (!a || !a->isActiveAndEnabled() || !a->IsInState(content::ZombieMeshes::kLunge)) return;
    rv::vehicle::ChaseCamera* cam = rv::vehicle::ChaseCamera::current.Get();
    rv::Transform* car = cam ? cam->target() : nullptr;
    if (!car || travelled_ >= maxTravel) return;
    const glm::vec3 here = transform()->position(), there = car->position();
    const float step = std::min(runSpeed * rv::Time::DeltaTime(), maxTravel - travelled_);
    const float dx = there.x - here.x;
    glm::vec3 move(std::clamp(dx, -step, step), 0.0f, there.z > here.z ? 0.0f : -0.4f * step);
    transform()->SetPosition(here + move);
    travelled_ += std::abs(move.x) + std::abs(move.z);
    // Face the car while running at it (the zombie in the holder faces the holder's -Z).
    const glm::vec3 to = there - here;
    if (to.x * to.x + to.z * to.z > 0.01f)
        transform()->SetEulerAngles({0.0f, glm::degrees(std::atan2(to.x, to.z)) - 180.0f, 0.0f});
    if (!attacking_ && glm::length(to) < attackRange) {
        attacking_ = true;
        if (AnimationFix* h = holder.Get()) h->Attack();
    }
}

}  // namespace game
