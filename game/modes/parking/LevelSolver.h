// The fewest swipes that empty a level's lot, by an A* search over swipes. A swipe
// drives a car along its own axis, either way, until it meets a car or an obstacle (it then
// stops in the last free cell, as the bump settles it) or the lot edge (it leaves). A swipe
// that meets a hazard loses the level and is never part of a solution.
#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "game/modes/parking/Level.h"

namespace game {

struct SolveResult {
    bool solved = false;
    int moves = -1;         // fewest swipes, when solved
    size_t statesSeen = 0;  // states the search visited
    bool gaveUp = false;    // the state limit was reached first
    bool tooLarge = false;  // more cars than the search takes, and not cleared by exits alone
    // Proven unclearable: neither solved nor left unanswered.
    bool unsolvable() const { return !solved && !gaveUp && !tooLarge; }
    // One shortest solution: per swipe the car's index and its direction (+1 along the
    // car's world axis, x or z, -1 against it).
    std::vector<std::pair<int, int>> path;
};

// How hard a level is, beyond its fewest swipes.
struct Difficulty {
    bool rated = false;     // false when the level cannot be cleared, is too large or the search gave up
    bool gaveUp = false;    // the state limit was reached first
    bool tooLarge = false;  // more cars than the search takes
    int cars = 0;
    int blockedAtStart = 0;  // cars that cannot drive out either way at the start
    // Rounds of the blocking chain: in a round every car with a free way out leaves at once;
    // a round where none can leave slides one car instead. 1 = no car waits for another.
    int chainDepth = 0;
    size_t statesSeen = 0;
};

class LevelSolver {
public:
    // Obstacle models that end the level when touched (the police car, the construction man).
    static bool IsHazard(int obstacleShopIndex);
    // Cars the breadth-first search takes; a larger lot is answered only when its cars can
    // leave one after another (exits alone), else it is reported as too large, not as unsolvable.
    static constexpr size_t kMaxSearchCars = 60;
    static SolveResult Solve(const Level& level, size_t stateLimit = 2'000'000);
    // The plain breadth-first search over every swipe, with no bound and no pruning: slow on
    // large lots, kept as the reference the search above is checked and measured against.
    static SolveResult SolveBreadthFirst(const Level& level, size_t stateLimit = 2'000'000);
    static Difficulty Rate(const Level& level, size_t stateLimit = 2'000'000);
    // The cars (indices, in the order they go) that leave when every free car drives out,
    // round after round, with no slide at all.
    // `rounds` (when given) gets the number of rounds the cars took.
    static std::vector<int> ExitOrder(const Level& level, int* rounds = nullptr);
    // One line for a person: "12 moves", "NOT SOLVABLE", "not checked: too large (61 cars)",
    // "gave up after 2000001 states". Only a search that ran to its end says NOT SOLVABLE.
    static std::string Verdict(const SolveResult& r, size_t cars);
};

}  // namespace game
