#include "game/modes/parking/LevelSolver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/modes/parking/LevelController.h"
#include "game/modes/parking/LevelDatabase.h"

namespace {
const std::string kFile = std::string(ROADVANE_SOURCE_DIR) + "/assets/parking/levels.json";
}

TEST(LevelSolver, FindsTheFewestSwipesWithAShortestOrderAndNeverDrivesIntoAHazard) {
    // Car 0 (row 0, along x, cells 1..2) blocks car 1 (column 1, rows 1..2, facing up).
    // Car 0 must go first (left or right, one swipe), then car 1 leaves: 2 swipes.
    LevelDatabase db = LevelDatabase::FromText(R"({"levels":[{"name":"A","size":[4,3],"cars":[
      {"at":[2,0],"angle":90,"size":[1,2]},{"at":[1,1],"angle":0,"size":[1,2]}]},
      {"name":"Hazard","size":[3,4],"cars":[{"at":[1,1],"angle":0,"size":[1,2]}],
       "obstacles":[{"at":[1,0],"size":[1,1],"shop":2},{"at":[1,3],"size":[1,1],"shop":1}]}]})");
    ASSERT_EQ(db.Count(), 2);
    const SolveResult a = LevelSolver::Solve(db.levels[0]);
    EXPECT_TRUE(a.solved);
    EXPECT_EQ(a.moves, 2);
    ASSERT_EQ(a.path.size(), 2u);
    EXPECT_EQ(a.path[0].first, 0);
    EXPECT_EQ(a.path[1].first, 1);
    // A car that only meets hazards both ways can never leave.
    EXPECT_FALSE(LevelSolver::Solve(db.levels[1]).solved);
}

TEST(LevelSolver, EveryLevelOfTheGameFileIsSolvableAndBossBudgetsSuffice) {
    rv::Log::SetQuiet(true);
    const LevelDatabase db = LevelDatabase::LoadFile(kFile);
    ASSERT_GE(db.Count(), 40);
    std::vector<int> moves;
    for (int i = 0; i < db.Count(); ++i) {
        const Level& l = db.levels[static_cast<size_t>(i)];
        const SolveResult r = LevelSolver::Solve(l);
        moves.push_back(r.moves);
        ASSERT_TRUE(r.solved) << l.name << (r.gaveUp ? " (state limit)" : " cannot be cleared");
        EXPECT_GE(r.moves, static_cast<int>(l.movableObjects.size())) << l.name;
        if (const int budget = LevelController::BossMoves(i)) {
            EXPECT_LE(r.moves, budget) << l.name;
        }
    }
    // Difficulty rises: the last ten levels need more swipes than the first ten.
    int first = 0, last = 0;
    for (int i = 0; i < 10; ++i) {
        first += moves[static_cast<size_t>(i)];
        last += moves[moves.size() - 10 + static_cast<size_t>(i)];
    }
    EXPECT_GT(last, 2 * first);
}

TEST(LevelSolver, TheSolverToolPassesTheGameFile) {
    const std::string cmd = std::string(PARKING_SOLVER_EXE) + " '" + kFile + "' > /dev/null";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
}
