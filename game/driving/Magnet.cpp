// The magnet's pull: a coin touched by the magnet's trigger starts flying to the target.
#include "game/driving/Magnet.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/GameTags.h"
#include "game/driving/CoinsMovment.h"

namespace game {

void Magnet::OnTriggerEnter(rv::Collider* other) {
    if (!other || !other->gameObject()->CompareTag(GameTags::coin)) return;
    if (auto* coin = other->gameObject()->GetComponent<CoinsMovment>())
        coin->StartMove(targetGo ? targetGo.Get() : gameObject());
}

}  // namespace game
