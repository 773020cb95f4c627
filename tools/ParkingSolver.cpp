// parking_solver: checks every level of a parking level file with the breadth-first search
// over swipes and prints, per level, the fewest swipes that clear it, the cars blocked at the
// start and the depth of the blocking chain (LevelSolver::Rate).
//
//   parking_solver [--limit STATES] [--json] FILE
//
// --json prints one array, per level also "path": a shortest solution as [car, direction]
// pairs (direction +1 along the car's world axis, x or z, -1 against it).
//
// Exit code 0 when every level loaded and is solvable, 1 when one is not, 2 for bad usage.
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "game/modes/parking/LevelDatabase.h"
#include "game/modes/parking/LevelSolver.h"

using namespace game;

int main(int argc, char** argv) {
    std::string file;
    size_t limit = 2'000'000;
    bool json = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--limit" && i + 1 < argc) limit = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--json") json = true;
        else if (!a.empty() && a[0] != '-') file = a;
        else {
            std::fprintf(stderr, "usage: parking_solver [--limit STATES] [--json] FILE\n");
            return 2;
        }
    }
    if (file.empty()) {
        std::fprintf(stderr, "usage: parking_solver [--limit STATES] [--json] FILE\n");
        return 2;
    }
    const LevelDatabase db = LevelDatabase::LoadFile(file);
    nlohmann::json out = nlohmann::json::array();
    bool allGood = db.Count() > 0;
    for (const Level& level : db.levels) {
        const SolveResult r = LevelSolver::Solve(level, limit);
        const Difficulty d = r.solved ? LevelSolver::Rate(level, limit) : Difficulty{};
        allGood = allGood && r.solved;
        if (json)
            out.push_back({{"name", level.name},
                           {"solved", r.solved},
                           {"moves", r.moves},
                           {"gaveUp", r.gaveUp},
                           {"cars", level.movableObjects.size()},
                           {"blocked", d.blockedAtStart},
                           {"depth", d.chainDepth},
                           {"states", r.statesSeen},
                           {"path", r.path}});
        else if (r.solved)
            std::printf("%s: %d moves (%zu cars, %d blocked at start, chain depth %d, %zu states)\n",
                        level.name.c_str(), r.moves, level.movableObjects.size(), d.blockedAtStart,
                        d.chainDepth, r.statesSeen);
        else std::printf("%s: %s\n", level.name.c_str(), r.gaveUp ? "gave up (state limit)" : "NOT SOLVABLE");
    }
    if (json) std::printf("%s\n", out.dump().c_str());
    return allGood ? 0 : 1;
}
