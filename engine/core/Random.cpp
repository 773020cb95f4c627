/*
 * Holds one global generator state that Next advances, so a result depends on the seed and on the
 * number and order of earlier draws. Without a call to Seed, the fixed starting state gives the
 * same sequence in each run.
 */
#include "engine/core/Random.h"

namespace rv {
namespace {
// xoshiro256** seeded through splitmix64: small, fast and identical on every machine.
uint64_t gState[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull,
                      0x2545F4914F6CDD1Dull};
uint64_t gSeed = 0;
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void Random::Seed(uint64_t seed) {
    gSeed = seed;
    // SplitMix advances its argument, so each word differs; gSeed was saved before that.
    for (auto& s : gState) s = SplitMix(seed);
}

uint64_t Random::LastSeed() { return gSeed; }

uint64_t Random::Next() {
    uint64_t* s = gState;
    const uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

int Random::Range(int min, int max) {
    // Equal bounds use up no draw.
    if (min == max) return min;
    if (min < max) {
        uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
        return static_cast<int>(min + static_cast<int64_t>(Next() % span));
    }
    // Reversed: values in (max, min].
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(min) - max);
    // For (3, -3) the span is 6, and subtracting 0..5 gives 3 down to -2.
    return static_cast<int>(min - static_cast<int64_t>(Next() % span));
}

// The top 24 bits fit a float exactly.
float Random::Value() { return static_cast<float>(Next() >> 40) / static_cast<float>((1ull << 24) - 1); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace rv
