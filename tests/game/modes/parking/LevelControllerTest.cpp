#include <gtest/gtest.h>

#include <string>

#include "ParkingFixture.h"
#include "game/modes/parking/LevelController.h"

using namespace game;

namespace {

// A lot where car 0 (column 0, facing up) can never move: it is boxed in by a cone above and
// a car below that is itself against the bottom edge... so every swipe of it just bumps.
// Car 1 leaves upwards. Enough entries for the boss and advert indexes (3 and 5).
std::string Levels(int count) {
    std::string s = R"({"levels":[)";
    for (int i = 0; i < count; ++i) {
        if (i) s += ",";
        s += R"({"name":"B)" + std::to_string(i) + R"(","size":[4,5],
          "cars":[{"at":[0,1],"angle":0,"size":[1,2],"shop":0},{"at":[2,1],"angle":0,"size":[1,2],"shop":1},
                  {"at":[0,3],"angle":0,"size":[1,2],"shop":2}],
          "obstacles":[{"at":[0,0],"angle":0,"size":[1,1],"shop":0}]})";
    }
    return s + "]}";
}

class LevelControllerTest : public parkingtest::ParkingFixture {
protected:
    // One swipe of car 0 upwards (it bumps against the cone and stays), then the bump settles.
    void BumpSwipe() {
        Swipe(0, 0, -200);
        Seconds(0.4);
    }
};

}  // namespace

TEST(LevelController, CoinsFollowTheCarCountTable) {
    struct Case {
        int cars, level, coins;
    };
    for (Case c : {Case{7, 0, 14}, Case{7, 1, 15}, Case{8, 0, 16}, Case{8, 1, 16}, Case{12, 3, 24},
                   Case{13, 0, 24}, Case{13, 1, 25}, Case{20, 6, 24}, Case{1, 9, 15}})
        EXPECT_EQ(LevelController::Coins(c.cars, c.level), c.coins) << c.cars << " cars, level " << c.level;
}

TEST(LevelController, BossLevelsAndTheWaitDistance) {
    EXPECT_EQ(LevelController::BossMoves(5), 25);
    EXPECT_EQ(LevelController::BossMoves(15), 30);
    EXPECT_EQ(LevelController::BossMoves(25), 33);
    EXPECT_EQ(LevelController::BossMoves(30), 30);
    EXPECT_EQ(LevelController::BossMoves(4), 0);
    // Footprint lengths 3 and 2: (3 + 2) / 2 in whole cells, plus 10.
    EXPECT_EQ(LevelController::WaitDistance(3, 2), 12);
    EXPECT_EQ(LevelController::WaitDistance(2, 2), 12);
}

TEST_F(LevelControllerTest, The26thSwipeEndsA25MoveBossLevelAndAReplayRestoresTheBudget) {
    UseLevels(Levels(6));
    Start(5);
    ASSERT_TRUE(hud().bossLevel);
    EXPECT_EQ(hud().movesAmount, 25);
    for (int i = 0; i < 25; ++i) BumpSwipe();
    EXPECT_EQ(hud().movesAmount, 0);
    EXPECT_FALSE(lc().gameOver());
    EXPECT_TRUE(hud().replayShown());
    BumpSwipe();
    EXPECT_EQ(hud().movesAmount, -1);
    EXPECT_TRUE(lc().gameOver());
    Seconds(1.2);
    EXPECT_TRUE(GamePlayManager::Instance()->endDialog->activeSelf());
    EXPECT_TRUE(hud().skipShown());
    // The replay button (still up after the losing swipe) restores the full budget.
    lc().ReplayButton();
    EXPECT_EQ(hud().movesAmount, 25);
    Seconds(1.5);
    EXPECT_EQ(lc().spawner->MovablesCount(), 3);
}

TEST_F(LevelControllerTest, ARestartThroughTheHudAfterAGameOverRestoresTheFullBudget) {
    UseLevels(Levels(6));
    Start(5);
    for (int i = 0; i < 26; ++i) BumpSwipe();
    ASSERT_TRUE(lc().gameOver());
    Seconds(1.2);
    lc().StartButton();
    EXPECT_EQ(hud().movesAmount, 25);
    EXPECT_FALSE(GamePlayManager::Instance()->endDialog->activeSelf());
    Seconds(1.5);
    EXPECT_FALSE(lc().gameOver());
    EXPECT_TRUE(rv::parking::ParkingTouchInput::Enabled);
    EXPECT_EQ(lc().spawner->MovablesCount(), 3);
}

TEST_F(LevelControllerTest, LevelIndexThreeAsksForAnInterstitialWonOrLost) {
    // Counted at the seam: the scene hands each request to the ad manager.
    const int before = ParkingAdSeam::requests;
    auto asked = [before] { return ParkingAdSeam::requests - before; };
    UseLevels(Levels(6));
    Start(3);
    lc().SkipButton();  // skipping wins the level
    EXPECT_TRUE(flow().WinStage);
    EXPECT_EQ(asked(), 1);
    // Lost: the same level again, ended by a game over.
    ASSERT_TRUE(rv::SceneManager::LoadImmediately("ParkingJamMode"));
    Frames(2);
    lc().OnLotTap();
    Seconds(1.5);
    LevelController::FinishLevelGameOver();
    EXPECT_TRUE(lc().gameOver());
    EXPECT_EQ(asked(), 2);
    // Index 2 asks for none.
    rv::parking::ParkingSettings::SetActualLevelID(2);
    LevelController::AdvertCheck();
    EXPECT_EQ(asked(), 2);
}

TEST_F(LevelControllerTest, WinningPaysTheCoinsOnTheWinTapAndGoesOnToTheNextLevel) {
    UseLevels(Levels(6));
    Start(1);
    lc().SkipButton();
    ASSERT_TRUE(flow().WinStage);
    EXPECT_EQ(lc().pendingCoins(), 15);  // 3 cars at an odd level
    EXPECT_EQ(rv::parking::ParkingSettings::CoinsCountID(), 0);
    lc().OnLotTap();
    EXPECT_EQ(rv::parking::ParkingSettings::CoinsCountID(), 15);
    EXPECT_EQ(rv::parking::ParkingSettings::CurrentLevelID(), 2);
    EXPECT_EQ(rv::parking::ParkingSettings::ActualLevelID(), 2);
    EXPECT_FALSE(flow().WinStage);
    Seconds(1.5);
    EXPECT_EQ(lc().spawner->MovablesCount(), 3);
}

TEST_F(LevelControllerTest, PastTheLastLevelEachLevelNumberIsGeneratedForItself) {
    UseLevels(Levels(3));
    Start(2, 2);
    for (int round = 0; round < 5; ++round) {
        lc().SkipButton();
        lc().OnLotTap();
        const int number = rv::parking::ParkingSettings::CurrentLevelID();
        EXPECT_EQ(rv::parking::ParkingSettings::ActualLevelID(), number);
        ASSERT_TRUE(lc().generated());
        const GeneratedLevel g = LevelGenerator::Generate(number);
        EXPECT_EQ(LevelController::CurrentLevel.name, g.level.name);
        EXPECT_EQ(LevelController::CurrentLevel.movableObjects.size(), g.level.movableObjects.size());
        Seconds(1.5);
        EXPECT_EQ(lc().spawner->MovablesCount(), static_cast<int>(g.level.movableObjects.size()));
    }
    EXPECT_EQ(rv::parking::ParkingSettings::CurrentLevelID(), 7);
}
