/*
 * Builds parking levels from their index and holds each against the level check and the solver.
 * The figures stored in a GeneratedLevel (fewest swipes, chain depth) are worked out again from
 * the level itself and must agree. Since a level is identified by its index alone, generating it
 * twice must give the same lot. The last test compares sums over ranges of indexes to see the
 * difficulty rise.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "game/modes/parking/LevelDatabase.h"
#include "game/modes/parking/LevelGenerator.h"
#include "game/modes/parking/LevelSolver.h"

using namespace game;

namespace {
// Everything of a level that a player sees, as text, to compare two builds of it.
std::string Describe(const Level& l) {
    // The "cars" and "obstacles" arrays come into being with their first push_back, so a level
    // without obstacles simply lacks that key.
    nlohmann::json j{{"name", l.name}, {"size", {l.size.x, l.size.y}}};
    for (const auto& c : l.movableObjects)
        j["cars"].push_back(
            {c.position.x, c.position.y, c.angle, c.element.shopIndex, c.element.fieldElement.size.y});
    for (const auto& o : l.obstacles)
        j["obstacles"].push_back({o.position.x, o.position.y, o.element.shopIndex});
    return j.dump();
}
}  // namespace

TEST(LevelRandom, TheSequenceIsFixedByTheSeed) {
    // SplitMix64's published first outputs for seed 0: the same on every compiler and library.
    LevelRandom r(0);
    EXPECT_EQ(r.Next(), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(r.Next(), 0x6E789E6AA1B965F4ull);
    // Two separate generators drawing in turn: equal results show that they share no state.
    LevelRandom a(42), b(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.Below(7), b.Below(7));
}

TEST(LevelGenerator, EveryLevelIsTheSameEachTimeValidProvenAndGraded) {
    rv::Log::SetQuiet(true);
    for (int index = LevelGenerator::kFirstGenerated; index < LevelGenerator::kFirstGenerated + 40; ++index) {
        const GeneratedLevel g = LevelGenerator::Generate(index);
        SCOPED_TRACE(g.level.name);
        // Names count from one and indexes from zero: index 45 is "G46".
        EXPECT_EQ(g.level.name, "G" + std::to_string(index + 1));
        EXPECT_EQ(Describe(g.level), Describe(LevelGenerator::Generate(index).level)) << "not deterministic";
        // The message dereferences the optional, which is sound because gtest evaluates it only
        // when the check has failed and a value exists.
        EXPECT_FALSE(LevelDatabase::Check(g.level).has_value()) << *LevelDatabase::Check(g.level);
        const SolveResult r = LevelSolver::Solve(g.level);
        ASSERT_TRUE(r.solved) << LevelSolver::Verdict(r, g.level.movableObjects.size());
        EXPECT_EQ(r.moves, g.fewest);
        EXPECT_EQ(LevelSolver::Rate(g.level).chainDepth, g.chainDepth);
        // A depth of 2 means that at least one car has to wait for another.
        EXPECT_GE(g.chainDepth, 2);
        if (LevelGenerator::IsBoss(index)) EXPECT_GT(g.bossMoves, g.fewest);
        else EXPECT_EQ(g.bossMoves, 0);
    }
}

TEST(LevelGenerator, DifficultyRisesWithTheLevelNumber) {
    rv::Log::SetQuiet(true);
    // Averages over ten levels: the lot of one level may dip below its neighbour's.
    auto grade = [](int from) {
        int sum = 0;
        for (int i = from; i < from + 10; ++i) {
            const GeneratedLevel g = LevelGenerator::Generate(i);
            // A level of 12 swipes and depth 5 adds 22.
            sum += g.fewest + 2 * g.chainDepth;
        }
        return sum;
    };
    const int early = grade(40), later = grade(100), late = grade(200);
    EXPECT_LT(early, later);
    EXPECT_LT(later, late);
    for (int i = 40; i < 400; i += 37) {
        // Targets may stay level between two steps, so equality passes here, while the sums above
        // must strictly rise.
        EXPECT_LE(LevelGenerator::TargetDepth(i), LevelGenerator::TargetDepth(i + 37));
        EXPECT_LE(LevelGenerator::TargetCars(i), LevelGenerator::TargetCars(i + 37));
    }
    EXPECT_TRUE(LevelGenerator::IsBoss(45));
    EXPECT_TRUE(LevelGenerator::IsBoss(95));
    EXPECT_FALSE(LevelGenerator::IsBoss(5)) << "the hand-drawn bosses keep their own table";
    EXPECT_EQ(LevelGenerator::BossBudget(23), 25);  // as the hand-drawn boss levels: +2, or +10 %
    // 30 + 2 would be 32, so this case shows the ten percent winning.
    EXPECT_EQ(LevelGenerator::BossBudget(30), 33);
}
