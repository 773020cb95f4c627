// What one run changes: pause and finish, the run's coins, the revive offer, the player
// car's collision and pickup flags, the driving aids' switches and the player vehicle's run
// flags. It all lives in one object that BeginRun() puts back to a run's start, so no flag
// of the last run leaks into the next. The behaviours keep their familiar names as views
// onto it (GamePlayManager::isPaused is RunState::current.isPaused).
//
// Kept out on purpose, because they must survive from run to run within a session:
//  - GamePlayManager::isRateusShow: counts phone run ends since app start (the rate-us cadence);
//  - HWY_GameplayHandler::counter: the weather alternation, one step per highway scene load;
//    isRaining is that scene's weather, chosen from the counter when the scene wakes;
//  - GameModeSelection::zombieBool / ParkingJam and GamePlayModeSelection::gamePadConnectBool:
//    the menus' choices, made before the run and read by it;
//  - GamePlayManager::soundBool: a mirror of the "Sounds" setting, read on every wake.
#pragma once

namespace game {

struct RunState {
    // --- The run's bookkeeping (GamePlayManager) -------------------------------------
    bool isPaused = false;
    bool isFinished = false;       // run over, or in the revive offer
    int totalCoins = 0;            // the run's earnings (coins and near misses)
    bool IsRevive = false;         // the revive offer is settled (stops its timer)
    bool isCountdownPlay = false;  // a start countdown runs (pause is refused)
    bool CameraTranslate = false;  // every enabled fail camera drifts forward

    // --- The player car on the highway (HWY_PlayerHandler) ---------------------------
    bool OneTimeCollision = false;  // a fatal collision was handled
    bool magnetBool = false;        // magnet active
    bool shieldIsOn = false;        // shield mode's shield is up
    bool tunnelStart = false;       // inside a tunnel

    // --- The driving aids (DrivingAids) ------------------------------------------
    bool aidsEnabled = false;      // the scene has a road pool
    bool headingAssistOn = false;  // phone-screen run with the assist enabled

    // --- The player vehicle's run flags ----------------------------------------------
    bool speedStop = false;           // pause freeze: the car is held still
    bool playerDeath = false;         // the run ended in a crash
    bool oneWayTrafficStart = false;  // one-way traffic waits for the player's first 70 km/h
    bool twoWayTrafficStart = false;  // two-way traffic waits likewise
    bool autoRun = false;             // the car is kept rolling along the road
    int reviveChances = 2;            // crashes left before the run ends (RunTuning on BeginRun)
    // --- The run's figures for the end summary and the records (HWY_PlayerHandler) -------
    float distanceMetres = 0.0f;  // driven since the spawn, m
    float topSpeedKmh = 0.0f;     // highest speed on the dashboard, km/h
    int nearMisses = 0;           // near misses scored
    float drivenSeconds = 0.0f;   // s of game time from the spawn to the run's end
    int zombiesHit = 0;           // zombies the player car hit this run (missions)

    // The run in progress (one at a time).
    static RunState current;
    // Back to a run's start: every field to its value above, the revive chances from RunTuning.
    static void BeginRun();
};

}  // namespace game
