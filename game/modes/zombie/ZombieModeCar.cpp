// Velocity set every physics step: a car knocked by the player recovers its line.
#include "game/modes/zombie/ZombieModeCar.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void ZombieModeCar::FixedUpdate() {
    if (auto* rb = gameObject()->GetComponent<rv::Rigidbody>()) rb->SetVelocity({0.0f, 0.0f, speed});
}

}  // namespace game
