#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/modes/parking/LevelController.h"
#include "game/modes/parking/LevelDatabase.h"
#include "game/modes/parking/LevelGenerator.h"
#include "game/modes/parking/LevelSolver.h"
#include "tests/main/GameCommand.h"

using namespace game;

namespace {
const std::string kFile = std::string(ROADVANE_SOURCE_DIR) + "/assets/parking/levels.json";

// 16 x 16 lots past the search's 60 cars. "Exits": 64 one-cell cars in columns 8..15, rows
// 8..15, facing up: each column's end cars leave first, one swipe a car. "Slide": the same cars plus
// the four-car lock of the "Slide" lot below (top left; no car of it can leave until one
// slides aside), 68 cars.
std::string BigLots() {
    std::string exits;
    for (int x = 8; x < 16; ++x)
        for (int y = 8; y < 16; ++y)
            exits += std::string(exits.empty() ? "" : ",") + "{\"at\":[" + std::to_string(x) + "," +
                     std::to_string(y) + "],\"angle\":0,\"size\":[1,1]}";
    const std::string lockCars =
        R"({"at":[1,1],"angle":270,"size":[1,2]},{"at":[1,2],"angle":0,"size":[1,2]},)"
        R"({"at":[4,1],"angle":0,"size":[1,2]},{"at":[4,3],"angle":270,"size":[1,2]})";
    const std::string lockCones =
        R"([{"at":[4,0],"size":[1,1]},{"at":[0,1],"size":[1,1]},{"at":[6,3],"size":[1,1]},)"
        R"({"at":[1,4],"size":[1,1]}])";
    // "Lock60": the lock with 56 of those cars (rows 9..15), 60 cars: the search has to find the slide.
    std::string fewer;
    for (int x = 8; x < 16; ++x)
        for (int y = 9; y < 16; ++y)
            fewer +=
                ",{\"at\":[" + std::to_string(x) + "," + std::to_string(y) + "],\"angle\":0,\"size\":[1,1]}";
    return R"({"levels":[{"name":"Exits","size":[16,16],"cars":[)" + exits + R"(]},)" +
           R"({"name":"Slide","size":[16,16],"cars":[)" + lockCars + "," + exits + R"(],"obstacles":)" +
           lockCones + "}," + R"({"name":"Lock60","size":[16,16],"cars":[)" + lockCars + fewer +
           R"(],"obstacles":)" + lockCones + "}]}";
}
}  // namespace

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

TEST(LevelSolver, RatesTheCarsBlockedAtTheStartAndTheDepthOfTheChain) {
    // Column 1 holds three cars over a cone: only the top one can leave, then the next.
    // Car 3 on row 4 is free both ways. Blocked at the start: cars 1 and 2; three rounds.
    LevelDatabase db = LevelDatabase::FromText(R"({"levels":[{"name":"Stack","size":[3,7],"cars":[
      {"at":[1,0],"angle":0,"size":[1,2]},{"at":[1,2],"angle":0,"size":[1,2]},{"at":[1,4],"angle":0,"size":[1,2]},
      {"at":[2,6],"angle":90,"size":[1,1]}],"obstacles":[{"at":[1,6],"size":[1,1],"shop":0}]}]})");
    ASSERT_EQ(db.Count(), 1);
    const Difficulty d = LevelSolver::Rate(db.levels[0]);
    ASSERT_TRUE(d.rated);
    EXPECT_EQ(d.cars, 4);
    EXPECT_EQ(d.blockedAtStart, 2);
    EXPECT_EQ(d.chainDepth, 3);
    const SolveResult r = LevelSolver::Solve(db.levels[0]);
    EXPECT_EQ(r.moves, 4);
    // Round by round: the free cars 0 and 3, then 1, then 2.
    ASSERT_EQ(r.path.size(), 4u);
    EXPECT_EQ(r.path[0].first, 0);
    EXPECT_EQ(r.path[1].first, 3);
    EXPECT_EQ(r.path[2].first, 1);
    EXPECT_EQ(r.path[3].first, 2);

    // No car can leave at the start: car 0 (row 1, cone on its left) slides one cell right
    // to let car 1 out upwards, which frees car 3, then car 2, then car 0. Five swipes for
    // four cars; the slide is a round of its own.
    //   ....+..
    //   +Hh.W..
    //   .V..w..
    //   .v..Yy+
    //   .+.....
    db = LevelDatabase::FromText(R"({"levels":[{"name":"Slide","size":[7,5],"cars":[
      {"at":[1,1],"angle":270,"size":[1,2]},{"at":[1,2],"angle":0,"size":[1,2]},{"at":[4,1],"angle":0,"size":[1,2]},
      {"at":[4,3],"angle":270,"size":[1,2]}],"obstacles":[{"at":[4,0],"size":[1,1]},{"at":[0,1],"size":[1,1]},
      {"at":[6,3],"size":[1,1]},{"at":[1,4],"size":[1,1]}]}]})");
    ASSERT_EQ(db.Count(), 1);
    const Difficulty slide = LevelSolver::Rate(db.levels[0]);
    EXPECT_EQ(slide.blockedAtStart, 4);
    EXPECT_EQ(slide.chainDepth, 5);
    const SolveResult slid = LevelSolver::Solve(db.levels[0]);
    EXPECT_EQ(slid.moves, 5);
    ASSERT_EQ(slid.path.size(), 5u);
    EXPECT_EQ(slid.path[0], std::make_pair(0, 1));
}

TEST(LevelSolver, TheGameFileGrowsHarderWithBossLevelsTheHardestAroundThem) {
    rv::Log::SetQuiet(true);
    const LevelDatabase db = LevelDatabase::LoadFile(kFile);
    ASSERT_GE(db.Count(), 40);
    std::vector<Difficulty> rated;
    for (const Level& l : db.levels) {
        rated.push_back(LevelSolver::Rate(l));
        ASSERT_TRUE(rated.back().rated) << l.name;
    }
    // The first level teaches: one car waits for one other.
    EXPECT_EQ(rated[0].blockedAtStart, 1);
    EXPECT_EQ(rated[0].chainDepth, 2);
    int lastDepth = 0;
    for (size_t i = 0; i < rated.size(); ++i) {
        const std::string& name = db.levels[i].name;
        EXPECT_GE(rated[i].blockedAtStart, 1) << name << ": no car waits for another";
        const int budget = LevelController::BossMoves(static_cast<int>(i));
        if (budget == 0) {
            // Ordinary levels never get easier than the ordinary level before them.
            EXPECT_GE(rated[i].chainDepth, lastDepth) << name;
            lastDepth = rated[i].chainDepth;
            continue;
        }
        // A boss level is deeper than the level before it and at least as deep as any level
        // two either side; its budget leaves a few spare swipes, not many.
        EXPECT_GT(rated[i].chainDepth, lastDepth) << name;
        for (size_t j = i >= 2 ? i - 2 : 0; j <= i + 2 && j < rated.size(); ++j)
            EXPECT_GE(rated[i].chainDepth, rated[j].chainDepth) << name << " against " << db.levels[j].name;
        const SolveResult r = LevelSolver::Solve(db.levels[i]);
        EXPECT_GE(budget - r.moves, 1) << name;
        EXPECT_LE(budget - r.moves, 3) << name;
    }
    EXPECT_GT(rated.back().chainDepth, 3 * rated[0].chainDepth);
    // The hazards arrive with their hints: the police car on level index 10, the construction
    // man on 20, neither earlier.
    auto first = [&](int shop) {
        for (size_t i = 0; i < db.levels.size(); ++i)
            for (const auto& o : db.levels[i].obstacles)
                if (o.element.shopIndex == shop) return static_cast<int>(i);
        return -1;
    };
    EXPECT_EQ(first(1), 10);
    EXPECT_EQ(first(2), 20);
}

TEST(LevelSolver, TheSolverToolPassesTheGameFile) {
    const std::string cmd = rvtest::GameCommand(PARKING_SOLVER_EXE) + " '" + kFile + "' > /dev/null";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
}

TEST(LevelSolver, ALevelItCannotAnswerIsNeverCalledUnsolvable) {
    rv::Log::SetQuiet(true);
    const LevelDatabase big = LevelDatabase::FromText(BigLots());
    ASSERT_EQ(big.Count(), 3);
    const LevelDatabase small = LevelDatabase::FromText(R"({"levels":[{"name":"Slide","size":[7,5],"cars":[
      {"at":[1,1],"angle":270,"size":[1,2]},{"at":[1,2],"angle":0,"size":[1,2]},{"at":[4,1],"angle":0,"size":[1,2]},
      {"at":[4,3],"angle":270,"size":[1,2]}],"obstacles":[{"at":[4,0],"size":[1,1]},{"at":[0,1],"size":[1,1]},
      {"at":[6,3],"size":[1,1]},{"at":[1,4],"size":[1,1]}]},
      {"name":"Hazard","size":[3,4],"cars":[{"at":[1,1],"angle":0,"size":[1,2]}],
       "obstacles":[{"at":[1,0],"size":[1,1],"shop":2},{"at":[1,3],"size":[1,1],"shop":1}]}]})");
    ASSERT_EQ(small.Count(), 2);
    struct Case {
        const Level& level;
        size_t limit;
        bool solved, tooLarge, gaveUp, unsolvable;
        std::string verdict;
    };
    const Case cases[] = {
        // Past 60 cars, exits alone still clear a lot: one swipe a car, no search needed.
        {big.levels[0], 2'000'000, true, false, false, false, "64 moves"},
        // Past 60 cars with a slide needed: the search does not run, and says so.
        {big.levels[1], 2'000'000, false, true, false, false,
         "not checked: too large (68 cars, the search takes at most 60)"},
        // 60 cars on 16 x 16 with the lock: one slide, then exits; the bounded search finds it.
        {big.levels[2], 2'000'000, true, false, false, false, "61 moves"},
        // The search stopped at its state limit before an answer.
        {small.levels[0], 1, false, false, true, false, "gave up after 2 states"},
        {small.levels[0], 2'000'000, true, false, false, false, "5 moves"},
        // Only a search run to its end proves a lot unclearable.
        {small.levels[1], 2'000'000, false, false, false, true, "NOT SOLVABLE"},
    };
    for (const Case& c : cases) {
        const SolveResult r = LevelSolver::Solve(c.level, c.limit);
        const std::string what = c.level.name + " (limit " + std::to_string(c.limit) + ")";
        EXPECT_EQ(r.solved, c.solved) << what;
        EXPECT_EQ(r.tooLarge, c.tooLarge) << what;
        EXPECT_EQ(r.gaveUp, c.gaveUp) << what;
        EXPECT_EQ(r.unsolvable(), c.unsolvable) << what;
        EXPECT_EQ(LevelSolver::Verdict(r, c.level.movableObjects.size()), c.verdict) << what;
    }
    // The rating follows: a big lot of exits is rated round by round (each column's two end
    // cars a round),
    // the locked one is not, and a rating cut short by the limit says so.
    const Difficulty exits = LevelSolver::Rate(big.levels[0]);
    EXPECT_TRUE(exits.rated);
    EXPECT_EQ(exits.chainDepth, 4);
    EXPECT_EQ(exits.blockedAtStart, 48);
    const Difficulty locked = LevelSolver::Rate(big.levels[1]);
    EXPECT_FALSE(locked.rated);
    EXPECT_TRUE(locked.tooLarge);
    const Difficulty cut = LevelSolver::Rate(small.levels[0], 1);
    EXPECT_FALSE(cut.rated);
    EXPECT_TRUE(cut.gaveUp);
}

TEST(LevelSolver, TheSolverToolSaysWhatItDidNotCheck) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("rv-solver-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "big.json").string(), out = (dir / "out.txt").string();
    std::ofstream(file) << BigLots();
    auto run = [&](const std::string& args) {
        const std::string cmd =
            rvtest::GameCommand(PARKING_SOLVER_EXE) + " " + args + " '" + file + "' > '" + out + "'";
        const int status = std::system(cmd.c_str());
        std::ifstream f(out);
        std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        return std::make_pair(WIFEXITED(status) ? WEXITSTATUS(status) : -1, text);
    };
    const auto [code, text] = run("");
    EXPECT_EQ(code, 3) << text;  // nothing unsolvable, one level left unchecked
    EXPECT_NE(text.find("Exits: 64 moves (64 cars, 48 blocked at start, chain depth 4,"), std::string::npos)
        << text;
    EXPECT_NE(text.find("Slide: not checked: too large (68 cars"), std::string::npos) << text;
    EXPECT_EQ(text.find("NOT SOLVABLE"), std::string::npos) << text;
    const auto [jsonCode, json] = run("--json");
    EXPECT_EQ(jsonCode, 3);
    const nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    ASSERT_TRUE(j.is_array() && j.size() == 3) << json;
    EXPECT_EQ(j[1]["verdict"], "not checked: too large (68 cars, the search takes at most 60)");
    EXPECT_EQ(j[1]["tooLarge"], true);
    EXPECT_EQ(j[1]["solved"], false);
    EXPECT_EQ(j[2]["verdict"], "61 moves");
    std::filesystem::remove_all(dir);
}

// The bounded, pruned search against the plain breadth-first one on many small random lots
// (cones, police cars and construction men among the cars): the same verdict and the same
// fewest swipes every time, and its own path clears the lot in that many swipes.
TEST(LevelSolver, TheSearchAgreesWithThePlainBreadthFirstSearchOnSmallLots) {
    rv::Log::SetQuiet(true);
    int checked = 0, unsolvable = 0, slid = 0;
    for (uint64_t seed = 1; seed <= 250; ++seed) {
        LevelRandom rng(seed);
        Level l;
        l.name = "R" + std::to_string(seed);
        l.size = {4 + rng.Below(4), 4 + rng.Below(4)};
        static constexpr int kAngles[] = {0, 90, 180, 270, -90};
        for (int i = 0, obstacles = rng.Below(5); i < obstacles; ++i) {
            const int shop = rng.Below(3);
            ObstacleData o{{shop, {"", 0, 0, {1, shop == 1 ? 2 : 1}}},
                           {rng.Below(l.size.x), rng.Below(l.size.y)},
                           kAngles[rng.Below(5)]};
            l.obstacles.push_back(o);
            if (LevelDatabase::Check(
                    Level{l.name, l.size, l.obstacles, {{{0, {"", 0, 0, {1, 1}}}, {0, 0}, 0}}}))
                l.obstacles.pop_back();
        }
        for (int i = 0, cars = 4 + rng.Below(12);
             i < cars * 8 && static_cast<int>(l.movableObjects.size()) < cars; ++i) {
            static constexpr int kLengths[] = {1, 2, 2, 2, 3};
            MovableObjectData c{{rng.Below(6), {"", 0, 0, {1, kLengths[rng.Below(5)]}}},
                                {rng.Below(l.size.x), rng.Below(l.size.y)},
                                kAngles[rng.Below(5)]};
            l.movableObjects.push_back(c);
            if (LevelDatabase::Check(l)) l.movableObjects.pop_back();
        }
        if (l.movableObjects.empty()) continue;
        const SolveResult plain = LevelSolver::SolveBreadthFirst(l, 5'000);
        if (plain.gaveUp) continue;
        const SolveResult r = LevelSolver::Solve(l);
        ++checked;
        ASSERT_EQ(r.solved, plain.solved) << l.name;
        ASSERT_EQ(r.unsolvable(), plain.unsolvable()) << l.name;
        if (!r.solved) {
            ++unsolvable;
            continue;
        }
        ASSERT_EQ(r.moves, plain.moves) << l.name;
        ASSERT_EQ(static_cast<int>(r.path.size()), r.moves) << l.name;
        if (r.moves > static_cast<int>(l.movableObjects.size())) ++slid;
    }
    // The sample holds all three kinds of lot.
    EXPECT_GT(checked, 150);
    EXPECT_GT(unsolvable, 5);
    // Random lots seldom need a slide; the lock lot and the game's levels are checked too.
    const LevelDatabase db = LevelDatabase::LoadFile(kFile);
    std::vector<Level> known(db.levels.begin(), db.levels.begin() + std::min(db.Count(), 5));
    const LevelDatabase lock = LevelDatabase::FromText(R"({"levels":[{"name":"Slide","size":[7,5],"cars":[
      {"at":[1,1],"angle":270,"size":[1,2]},{"at":[1,2],"angle":0,"size":[1,2]},{"at":[4,1],"angle":0,"size":[1,2]},
      {"at":[4,3],"angle":270,"size":[1,2]}],"obstacles":[{"at":[4,0],"size":[1,1]},{"at":[0,1],"size":[1,1]},
      {"at":[6,3],"size":[1,1]},{"at":[1,4],"size":[1,1]}]}]})");
    known.push_back(lock.levels.at(0));
    for (const Level& l : known) {
        const SolveResult plain = LevelSolver::SolveBreadthFirst(l, 200'000), r = LevelSolver::Solve(l);
        if (plain.gaveUp) continue;
        ASSERT_TRUE(plain.solved) << l.name;
        EXPECT_EQ(r.moves, plain.moves) << l.name;
        if (r.moves > static_cast<int>(l.movableObjects.size())) ++slid;
    }
    EXPECT_GE(slid, 1);
}
