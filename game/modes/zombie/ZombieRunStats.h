// What a zombie run has counted so far: zombies hit by the player's car. Reset when a
// zombie scene is built, so a retry starts from nothing.
#pragma once

struct ZombieRunStats {
    inline static int hits = 0;  // zombies hit this run (each scores once)
    static void Reset() { hits = 0; }
};
