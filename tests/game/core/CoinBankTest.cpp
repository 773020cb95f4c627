/*
 * Checks that the coin balance may go below zero, is stored under the TotalCurrency setting, and
 * stops at either end of the int range.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "game/core/CoinBank.h"
#include "game/core/GameKeys.h"

using namespace game;

TEST(CoinBank, AddsAndSpendsWithoutClampingAtZeroButSaturatesAtTheIntRange) {
    rv::Log::SetQuiet(true);
    rv::Engine engine(rv::EngineOptions{.memorySettings = true});
    EXPECT_EQ(CoinBank::Balance(), 0);
    EXPECT_EQ(CoinBank::Add(120), 120);
    EXPECT_EQ(CoinBank::Add(-200), -80);  // callers check prices; the bank does not refuse
    EXPECT_EQ(rv::Settings::GetInt(GameKeys::TotalCurrency), -80);
    // Only 5 below the limit, so a plain int addition of 100000 would overflow.
    rv::Settings::SetInt(GameKeys::TotalCurrency, INT_MAX - 5);
    EXPECT_EQ(CoinBank::Add(100000), INT_MAX);
    rv::Settings::SetInt(GameKeys::TotalCurrency, INT_MIN + 5);
    EXPECT_EQ(CoinBank::Add(-100), INT_MIN);
}
