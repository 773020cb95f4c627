// The run state: one reset, and the behaviours' statics are views onto it.
#include <gtest/gtest.h>

#include "game/core/RunState.h"
#include "game/driving/CameraFailManager.h"
#include "game/driving/CountdownGraphical.h"
#include "game/driving/GamePlayManager.h"
#include "game/traffic/DrivingAids.h"
#include "game/traffic/HWY_PlayerHandler.h"

using namespace game;

TEST(RunState, BeginRunPutsEveryRunFlagBackAndLeavesSessionValues) {
    // Each value is first moved away from what BeginRun should leave, so a field missing from the
    // reset shows up below.
    GamePlayManager::isPaused = true;
    GamePlayManager::isFinished = true;
    GamePlayManager::totalCoins = 105;
    GamePlayManager::IsRevive = true;
    CountdownGraphical::isCountdownPlay = true;
    CameraFailManager::CameraTranslate = true;
    HWY_PlayerHandler::OneTimeCollision = true;
    HWY_PlayerHandler::magnetBool = true;
    HWY_PlayerHandler::shieldIsOn = true;
    HWY_PlayerHandler::tunnelStart = true;
    DrivingAids::aidsEnabled = true;
    DrivingAids::headingAssistOn = true;
    // A reference to the shared object, not a copy, so it sees writes made through the other
    // classes' statics and the effect of BeginRun.
    RunState& r = RunState::current;
    r.speedStop = r.playerDeath = r.oneWayTrafficStart = r.twoWayTrafficStart = r.autoRun = true;
    // Not a flag: it has to come back as 2, so it starts from 0 here.
    r.reviveChances = 0;
    GamePlayManager::isRateusShow = 2;

    // The views write the one object.
    EXPECT_TRUE(r.isPaused && r.isFinished && r.IsRevive && r.isCountdownPlay && r.CameraTranslate);
    EXPECT_TRUE(r.OneTimeCollision && r.magnetBool && r.shieldIsOn && r.tunnelStart);
    EXPECT_TRUE(r.aidsEnabled && r.headingAssistOn);
    EXPECT_EQ(r.totalCoins, 105);

    RunState::BeginRun();
    // The checks after the reset go through the statics again, proving that the views follow the
    // object in both directions.
    EXPECT_FALSE(GamePlayManager::isPaused || GamePlayManager::isFinished || GamePlayManager::IsRevive);
    EXPECT_EQ(GamePlayManager::totalCoins, 0);
    EXPECT_FALSE(CountdownGraphical::isCountdownPlay || CameraFailManager::CameraTranslate);
    EXPECT_FALSE(HWY_PlayerHandler::OneTimeCollision || HWY_PlayerHandler::magnetBool ||
                 HWY_PlayerHandler::shieldIsOn || HWY_PlayerHandler::tunnelStart);
    EXPECT_FALSE(DrivingAids::aidsEnabled || DrivingAids::headingAssistOn);
    EXPECT_FALSE(r.speedStop || r.playerDeath || r.oneWayTrafficStart || r.twoWayTrafficStart || r.autoRun);
    EXPECT_EQ(r.reviveChances, 2);
    EXPECT_EQ(GamePlayManager::isRateusShow, 2);  // session-wide: survives the run
    // BeginRun leaves isRateusShow at 2 and statics outlive a test, so GamePlayManager's own reset
    // is called before leaving.
    GamePlayManager::ResetStatics();
}
