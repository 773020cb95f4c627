// The game's one random source, seeded by --seed so a run can be replayed.
#pragma once
#include <cstdint>

namespace rv {

class Random {
public:
    static void Seed(uint64_t seed);
    static uint64_t LastSeed();  // the value last given to Seed (what a recording of the run keeps)
    // Integer in [min, max); a reversed call keeps the first bound inclusive and the second
    // exclusive, so Range(3, -3) gives -2..3. Equal bounds give that bound.
    static int Range(int min, int max);
    // Float in [min, max], both inclusive, in either order.
    static float Range(float min, float max);
    static float Value();  // [0, 1]
    static uint64_t Next();
};

}  // namespace rv
