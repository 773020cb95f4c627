/*
 * Checks how coins earned in a run reach the stored total. The fixture makes a new engine and
 * begins a run before each of its tests, and a run accepts one credit until BeginRun opens the
 * next.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/GameKeys.h"
#include "game/core/GamePrefs.h"
#include "game/core/RunEarnings.h"

using namespace game;

namespace {
class RunEarningsTest : public ::testing::Test {
protected:
    void SetUp() override {
        rv::Log::SetQuiet(true);
        engine = std::make_unique<rv::Engine>(rv::EngineOptions{.memorySettings = true});
        RunEarnings::BeginRun();
    }
    std::unique_ptr<rv::Engine> engine;
};
}  // namespace

TEST_F(RunEarningsTest, CreditsARunsCoinsExactlyOncePerRun) {
    GamePrefs::SetInt(GameKeys::TotalCurrency, 10);
    EXPECT_TRUE(RunEarnings::Credit(40));
    // Refused because this run has already been credited, so the total goes from 10 to 50 and not
    // to 90.
    EXPECT_FALSE(RunEarnings::Credit(40));
    EXPECT_EQ(GamePrefs::TotalCurrency(), 50);
    RunEarnings::BeginRun();
    EXPECT_TRUE(RunEarnings::Credit(5));
    EXPECT_EQ(GamePrefs::TotalCurrency(), 55);
    // Comes after this run's credit and still adds: 55 + 5 = 60.
    EXPECT_EQ(RunEarnings::CreditBonus(5), 60);  // the doubling is a deliberate extra
}

TEST_F(RunEarningsTest, BalanceSaturatesInsteadOfWrapping) {
    GamePrefs::SetInt(GameKeys::TotalCurrency, INT_MAX - 3);
    EXPECT_EQ(GamePrefs::AddCurrency(100), INT_MAX);
}

TEST(GamePrefs, OnlyTheValueOneCountsAsSet) {
    rv::Log::SetQuiet(true);
    rv::Engine engine(rv::EngineOptions{.memorySettings = true});
    for (auto [v, set] : {std::pair{0, false}, {1, true}, {2, false}, {-1, false}}) {
        GamePrefs::SetInt(GameKeys::VrMode, v);
        EXPECT_EQ(GamePrefs::VrMode(), set) << v;
    }
    EXPECT_FALSE(GamePrefs::HasKey(GameKeys::FirstTime));
    // FirsTime and FirstTime are two separate keys, so writing one must not make the other exist.
    GamePrefs::SetInt(GameKeys::FirsTime, 1);
    EXPECT_FALSE(GamePrefs::HasKey(GameKeys::FirstTime));
}
