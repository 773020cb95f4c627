// The side on which GameControllerZombie spawns its next zombie.
#pragma once

namespace game {

enum class ZombieCreateStates { left = 0, right = 1, middle = 2 };

}  // namespace game
