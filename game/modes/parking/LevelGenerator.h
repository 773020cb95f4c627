// Endless parking levels after the hand-drawn ones: level number n is built from its own seed
// with the generator's own integer random numbers, so every player on every build gets the
// same lot. Cars are laid out at random, the ones that could never leave are taken away, and
// the solver proves the rest clears and grades it (fewest swipes, chain depth); of a few
// candidates the one nearest the difficulty wanted at n is kept, so levels get harder as n
// grows. Every tenth level from the 46th (index 45, 55, ...) is a boss level, as the
// hand-drawn ones from index 5, with a budget a little above the fewest swipes.
#pragma once
#include <cstdint>

#include "game/modes/parking/Level.h"

namespace game {

// SplitMix64: a small integer generator whose output is fixed by its seed alone.
class LevelRandom {
public:
    explicit LevelRandom(uint64_t seed) : state_(seed) {}
    uint64_t Next();
    int Below(int n);  // 0..n-1 (n >= 1)

private:
    uint64_t state_;
};

struct GeneratedLevel {
    Level level;
    int fewest = 0;      // the solver's fewest swipes
    int chainDepth = 0;  // rounds of the blocking chain (LevelSolver::Rate)
    int bossMoves = 0;   // the move budget, 0 on a level that is not a boss level
    int candidate = 0;   // which of the seeded candidates was kept
};

class LevelGenerator {
public:
    static constexpr int kFirstGenerated = 40;  // index of the first generated level
    static constexpr int kCandidates = 3;
    static constexpr int kClimbSteps = 500;  // tries per candidate to move it towards the aim
    static bool IsBoss(int index) { return index >= kFirstGenerated && index % 10 == 5; }
    // The budget of a boss level, as the hand-drawn ones give: a tenth over the fewest swipes
    // (rounded), at least two swipes.
    static int BossBudget(int fewest) {
        const int tenthOver = (fewest * 11 + 5) / 10;
        return tenthOver > fewest + 2 ? tenthOver : fewest + 2;
    }
    // Level index `index` (0-based level number, at least kFirstGenerated for the game's levels).
    static GeneratedLevel Generate(int index);
    // The chain depth and car count aimed at for level `index`.
    static int TargetDepth(int index);
    static int TargetCars(int index);
};

}  // namespace game
