// The shared half of a zombie kill, so walking and roadside zombies score alike.
#include "game/modes/zombie/ZombieHit.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameTags.h"
#include "game/core/RunState.h"
#include "game/driving/GamePlayManager.h"
#include "game/modes/zombie/ZombieRunStats.h"
#include "game/modes/zombie/ZombieSplat.h"
#include "game/traffic/HWY_Viewport.h"

namespace game {

// Gathers the steps of a kill for the zombie controllers, which first ask IsPlayer whether the car
// touched them and then call the others. The functions keep no state of their own: they act on the
// scene's single instances where these exist and on static run counters. A null collider counts as
// no hit.
bool ZombieHit::IsPlayer(const rv::Collider* other) {
    if (!other || !other->gameObject()) return false;
    if (other->gameObject()->CompareTag(GameTags::Player)) return true;
    rv::Transform* root = other->transform()->root();
    return root && root->gameObject()->CompareTag(GameTags::Player);
}

// An empty prefab or null object gives null and spawns nothing.
rv::GameObject* ZombieHit::SpawnDeadBody(const rv::Prefab& deadZombie, const rv::GameObject* touched) {
    if (!deadZombie || !touched) return nullptr;
    const rv::Transform* t = touched->transform();
    rv::GameObject* body = rv::GameObject::Instantiate(deadZombie, t->position(), t->rotation());
    if (body) rv::GameObject::Destroy(body, kDeadBodyLife);
    return body;
}

void ZombieHit::Splat(const rv::GameObject* zombie, const rv::GameObject* car) {
    ZombieSplat* splat = ZombieSplat::Instance();
    if (!splat || !zombie) return;
    // Defaults for a null car: no speed, facing +Z. A car without a rigid body still supplies its
    // forward, with zero velocity.
    glm::vec3 velocity{0.0f}, forward{0, 0, 1};
    if (car) {
        forward = car->transform()->forward();
        if (const auto* rb = car->GetComponent<rv::Rigidbody>()) velocity = rb->velocity();
    }
    splat->Splat(zombie->transform()->position(), velocity, forward);
}

void ZombieHit::Score() {
    if (HWY_Viewport* v = HWY_Viewport::Instance()) v->ShowPoints(kPoints);
    // Raised before scoreUpdate, so a total of 250 is already 350 when that runs. Coins and hit
    // counts rise even with no HUD or manager present.
    GamePlayManager::totalCoins += kPoints;
    if (GamePlayManager* gm = GamePlayManager::Instance()) gm->scoreUpdate();
    ++ZombieRunStats::hits;
    ++RunState::current.zombiesHit;
}

void ZombieHit::PlayDeathSound() {
    if (GamePlayManager* gm = GamePlayManager::Instance()) gm->playDeathSound();
}

}  // namespace game
