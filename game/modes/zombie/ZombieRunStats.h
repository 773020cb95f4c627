// What a zombie run has counted so far: zombies hit by the player's car and the splashes shown. Reset when a
// zombie scene is built, so a retry starts from nothing.
#pragma once

namespace game {

struct ZombieRunStats {
    inline static int hits = 0;    // zombies hit this run (each scores once)
    inline static int splats = 0;  // hit splashes shown this run
    static void Reset() {
        hits = 0;
        splats = 0;
    }
};

}  // namespace game
