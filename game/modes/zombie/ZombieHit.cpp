// The shared half of a zombie kill, so walking and roadside zombies score alike.
#include "game/modes/zombie/ZombieHit.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/core/GameTags.h"
#include "game/driving/GamePlayManager.h"
#include "game/modes/zombie/ZombieRunStats.h"
#include "game/traffic/HWY_Viewport.h"

bool ZombieHit::IsPlayer(const rv::Collider* other) {
    if (!other || !other->gameObject()) return false;
    if (other->gameObject()->CompareTag(GameTags::Player)) return true;
    rv::Transform* root = other->transform()->root();
    return root && root->gameObject()->CompareTag(GameTags::Player);
}

rv::GameObject* ZombieHit::SpawnDeadBody(const rv::Prefab& deadZombie, const rv::GameObject* touched) {
    if (!deadZombie || !touched) return nullptr;
    const rv::Transform* t = touched->transform();
    rv::GameObject* body = rv::GameObject::Instantiate(deadZombie, t->position(), t->rotation());
    if (body) rv::GameObject::Destroy(body, kDeadBodyLife);
    return body;
}

void ZombieHit::Score() {
    if (HWY_Viewport* v = HWY_Viewport::Instance()) v->ShowPoints(kPoints);
    GamePlayManager::totalCoins += kPoints;
    if (GamePlayManager* gm = GamePlayManager::Instance()) gm->scoreUpdate();
    ++ZombieRunStats::hits;
}

void ZombieHit::PlayDeathSound() {
    if (GamePlayManager* gm = GamePlayManager::Instance()) gm->playDeathSound();
}
