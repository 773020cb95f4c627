// The push is one impulse at start; the player's car is left alone so an explosion is a
// sight, not a crash.
#include "game/modes/zombie/ZombieExplosion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameTags.h"

namespace game {

void ZombieExplosion::Start() {
    const glm::vec3 at = transform()->position();
    for (rv::Rigidbody* rb : rv::GameObject::FindObjectsOfType<rv::Rigidbody>()) {
        if (rb->isKinematic()) continue;
        rv::Transform* root = rb->transform()->root();
        if (root && root->gameObject()->CompareTag(GameTags::Player)) continue;
        if (glm::length(rb->transform()->position() - at) > radius) continue;
        rb->AddExplosionForce(force, at, radius, 1.0f, rv::ForceMode::Impulse);
    }
    rv::GameObject::Destroy(gameObject(), life);
}

}  // namespace game
