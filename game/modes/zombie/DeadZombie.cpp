// Impulses go in once at start; Bullet applies them on the next physics step.
#include "game/modes/zombie/DeadZombie.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace game {

// Turns the object about y by a random multiple of 60 degrees, then throws it with impulses: one
// along world +z on rb, and one along its own forward for each rigidbody in the hierarchy. The
// turn comes first because those forward directions depend on it.
void DeadZombie::Start() {
    const int k = rv::Random::Range(0, 6);
    transform()->SetEulerAngles(transform()->eulerAngles() +
                                glm::vec3(0.0f, 60.0f * static_cast<float>(k), 0.0f));
    if (rv::Rigidbody* body = rb.Get()) {
        const int m = rv::Random::Range(4, 7);
        body->AddForce(glm::vec3(0.0f, 0.0f, 1.0f) * (Force * static_cast<float>(m)), rv::ForceMode::Impulse);
    }
    // A std::function, since the lambda has to call itself by name.
    std::function<void(rv::Transform*)> push = [&](rv::Transform* t) {
        if (auto* part = t->gameObject()->GetComponent<rv::Rigidbody>())
            part->AddForce(t->forward() * Force, rv::ForceMode::Impulse);
        for (rv::Transform* c : t->children()) push(c);
    };
    push(transform());
}

}  // namespace game
