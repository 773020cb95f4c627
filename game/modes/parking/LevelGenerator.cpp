// The endless level generator.
#include "game/modes/parking/LevelGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/modes/parking/LevelDatabase.h"
#include "game/modes/parking/LevelSolver.h"
#include "game/modes/parking/Placement.h"

namespace game {

uint64_t LevelRandom::Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int LevelRandom::Below(int n) { return n <= 1 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(n)); }

namespace {

struct Cells {
    int w, h;
    std::vector<char> used;
    Cells(int w_, int h_) : w(w_), h(h_), used(static_cast<size_t>(w_ * h_), 0) {}
    // Marks the footprint when it lies inside the lot on free cells.
    bool Take(glm::ivec2 size, glm::ivec2 at, int angle) {
        const Placement p = Placement::Of(size, at, angle, h);
        const int x0 = static_cast<int>(std::lround(p.position.x - p.half.x));
        const int x1 = static_cast<int>(std::lround(p.position.x + p.half.x));
        const int z0 = static_cast<int>(std::lround(p.position.z - p.half.y));
        const int z1 = static_cast<int>(std::lround(p.position.z + p.half.y));
        if (x0 < 0 || z0 < 0 || x1 > w || z1 > h) return false;
        for (int x = x0; x < x1; ++x)
            for (int z = z0; z < z1; ++z)
                if (used[static_cast<size_t>(z * w + x)]) return false;
        for (int x = x0; x < x1; ++x)
            for (int z = z0; z < z1; ++z) used[static_cast<size_t>(z * w + x)] = 1;
        return true;
    }
};

// Lot side for level `index`: 10 at first, up to 12.
int Side(int index) { return std::min(12, 10 + std::max(0, index - LevelGenerator::kFirstGenerated) / 20); }

// One random lot: up to `tries` cars dropped at random free places, a few cones.
Level Scatter(LevelRandom& rng, int side, int tries, int cones) {
    Level l;
    l.size = {side, side};
    Cells cells(side, side);
    for (int i = 0; i < cones; ++i) {
        const glm::ivec2 at{rng.Below(side), rng.Below(side)};
        if (cells.Take({1, 1}, at, 0)) l.obstacles.push_back({{0, {"", 0, 0, {1, 1}}}, at, 0});
    }
    static constexpr int kAngles[] = {0, 90, 180, 270};
    for (int i = 0; i < tries; ++i) {
        const int angle = kAngles[rng.Below(4)];
        const glm::ivec2 size{1, rng.Below(8) == 0 ? 3 : 2};
        const glm::ivec2 at{rng.Below(side), rng.Below(side)};
        const int shop = rng.Below(6);
        if (cells.Take(size, at, angle)) l.movableObjects.push_back({{shop, {"", 0, 0, size}}, at, angle});
    }
    return l;
}

}  // namespace

int LevelGenerator::TargetDepth(int index) {
    return std::min(16, 10 + std::max(0, index - kFirstGenerated) / 8);
}

int LevelGenerator::TargetCars(int index) {
    return std::min(40, 24 + std::max(0, index - kFirstGenerated) / 4);
}

GeneratedLevel LevelGenerator::Generate(int index) {
    GeneratedLevel best;
    int bestScore = -1;
    const int side = Side(index);
    const int wantDepth = TargetDepth(index), wantCars = TargetCars(index);
    auto score = [&](int cars, int depth) {
        return 4 * std::abs(depth - wantDepth) + std::abs(cars - wantCars);
    };
    for (int c = 0; c < kCandidates; ++c) {
        LevelRandom rng(0x5EEDull * 1'000'003ull + static_cast<uint64_t>(index) * 977ull +
                        static_cast<uint64_t>(c));
        Level l = Scatter(rng, side, side * side / 3, rng.Below(4));
        // Cars that no sequence of exits lets out are taken away. Exits only ever free the
        // way, so every car that got out with them still gets out without them: what is left
        // clears by exits alone, and its fewest swipes is its car count.
        std::vector<int> out = LevelSolver::ExitOrder(l);
        std::sort(out.begin(), out.end());
        std::vector<MovableObjectData> kept;
        for (int i : out) kept.push_back(l.movableObjects[static_cast<size_t>(i)]);
        l.movableObjects = std::move(kept);
        // Then a climb towards the wanted difficulty: a car added at random, or one taken
        // away, is kept when every car still gets out and the lot is no further from the aim.
        int rounds = 0;
        LevelSolver::ExitOrder(l, &rounds);
        int now = score(static_cast<int>(l.movableObjects.size()), rounds);
        for (int step = 0; step < kClimbSteps && now > 0; ++step) {
            Level next = l;
            if (rng.Below(4) == 0 && next.movableObjects.size() > 4) {
                next.movableObjects.erase(next.movableObjects.begin() +
                                          rng.Below(static_cast<int>(next.movableObjects.size())));
            } else {
                static constexpr int kAngles[] = {0, 90, 180, 270};
                const int angle = kAngles[rng.Below(4)];
                const glm::ivec2 size{1, rng.Below(8) == 0 ? 3 : 2};
                const glm::ivec2 at{rng.Below(side), rng.Below(side)};
                const int shop = rng.Below(6);
                next.movableObjects.push_back({{shop, {"", 0, 0, size}}, at, angle});
                if (LevelDatabase::Check(next)) continue;
            }
            int r = 0;
            if (LevelSolver::ExitOrder(next, &r).size() != next.movableObjects.size()) continue;
            const int s = score(static_cast<int>(next.movableObjects.size()), r);
            if (s > now) continue;
            now = s;
            l = std::move(next);
        }
        if (l.movableObjects.size() < 4) continue;
        const SolveResult r = LevelSolver::Solve(l, 1);
        if (!r.solved || LevelDatabase::Check(l)) continue;
        const Difficulty d = LevelSolver::Rate(l, 1000);
        if (!d.rated) continue;
        const int sc = score(static_cast<int>(l.movableObjects.size()), d.chainDepth);
        if (bestScore < 0 || sc < bestScore) {
            bestScore = sc;
            best.level = std::move(l);
            best.fewest = r.moves;
            best.chainDepth = d.chainDepth;
            best.candidate = c;
        }
    }
    best.level.name = "G" + std::to_string(index + 1);
    best.bossMoves = IsBoss(index) && best.fewest > 0 ? BossBudget(best.fewest) : 0;
    return best;
}

}  // namespace game
