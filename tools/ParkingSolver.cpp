// parking_solver: checks every level of a parking level file with the breadth-first search
// over swipes and prints, per level, the fewest swipes that clear it, the cars blocked at the
// start and the depth of the blocking chain (LevelSolver::Rate).
//
//   parking_solver [--limit STATES] [--json] FILE
//
// --json prints one array, per level also "path": a shortest solution as [car, direction]
// pairs (direction +1 along the car's world axis, x or z, -1 against it).
//
// A level the search could not answer is never called unsolvable: a lot of more cars than the
// search takes that exits alone do not clear prints "not checked: too large (N cars, ...)",
// a search that reached the state limit prints "gave up after N states".
//
// Exit code 0 when every level loaded and is solvable, 1 when one cannot be cleared (or the
// file has no level), 2 for bad usage, 3 when none is unsolvable but one was left unchecked.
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
    bool unsolvable = db.Count() == 0, unchecked = false;
    for (const Level& level : db.levels) {
        const SolveResult r = LevelSolver::Solve(level, limit);
        const Difficulty d = r.solved ? LevelSolver::Rate(level, limit) : Difficulty{};
        const size_t cars = level.movableObjects.size();
        const std::string verdict = LevelSolver::Verdict(r, cars);
        unsolvable = unsolvable || r.unsolvable();
        unchecked = unchecked || r.gaveUp || r.tooLarge;
        if (json) {
            out.push_back({{"name", level.name},
                           {"verdict", verdict},
                           {"solved", r.solved},
                           {"moves", r.moves},
                           {"gaveUp", r.gaveUp},
                           {"tooLarge", r.tooLarge},
                           {"cars", cars},
                           {"rated", d.rated},
                           {"blocked", d.blockedAtStart},
                           {"depth", d.chainDepth},
                           {"states", r.statesSeen},
                           {"path", r.path}});
        } else if (r.solved && d.rated) {
            std::printf("%s: %s (%zu cars, %d blocked at start, chain depth %d, %zu states)\n",
                        level.name.c_str(), verdict.c_str(), cars, d.blockedAtStart, d.chainDepth,
                        r.statesSeen);
        } else if (r.solved) {
            // Solved, but the rating's own search stopped short: its figures would be wrong.
            const std::string why = d.tooLarge ? "not checked: too large"
                                               : "gave up after " + std::to_string(d.statesSeen) + " states";
            std::printf("%s: %s (%zu cars, %zu states; chain depth: %s)\n", level.name.c_str(),
                        verdict.c_str(), cars, r.statesSeen, why.c_str());
        } else {
            std::printf("%s: %s\n", level.name.c_str(), verdict.c_str());
        }
    }
    if (json) std::printf("%s\n", out.dump().c_str());
    return unsolvable ? 1 : unchecked ? 3 : 0;
}
