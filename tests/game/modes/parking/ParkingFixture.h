// The "ParkingJamMode" scene in a clean headless engine per test, on a level database the
// test gives (or the game's), with the parking settings at a chosen level.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "game/driving/GamePlayManager.h"
#include "game/menus/GameModeSelection.h"
#include "game/modes/parking/LevelController.h"
#include "game/modes/parking/MovableController.h"
#include "game/modes/parking/ParkingAdSeam.h"
#include "game/modes/parking/ParkingJamScene.h"
#include "kits/parking/ParkingGameFlow.h"
#include "kits/parking/ParkingHud.h"
#include "kits/parking/ParkingSettings.h"
#include "kits/parking/ParkingSpawner.h"
#include "kits/parking/ParkingTouchInput.h"

using namespace game;

namespace parkingtest {

class ParkingFixture : public ::testing::Test {
protected:
    void SetUp() override {
        rv::Log::SetQuiet(true);
        engine = std::make_unique<rv::Engine>(
            rv::EngineOptions{.memorySettings = true, .seed = 1, .seeded = true});
        rv::Application::Reset();
        rv::Input::Reset();
        GamePlayManager::ResetStatics();
        GameModeSelection::ParkingJam = false;
        rv::Time::SetTimeScale(1);
        ParkingAdSeam::requests = 0;
        ParkingAdSeam::showInterstitial = nullptr;
        rv::SceneManager::ClearRegistry();
        rv::SceneManager::Register("ParkingJamMode", [this] {
            BuildParkingJamModeScene();
            if (database) rv::GameObject::FindObjectOfType<LevelController>(true)->database = database.get();
        });
    }
    void TearDown() override {
        engine.reset();
        rv::SceneManager::ClearRegistry();
        rv::Time::SetTimeScale(1);
        ParkingAdSeam::showInterstitial = nullptr;
    }
    // Uses `json` as the level database (null: the game's file).
    void UseLevels(const std::string& json) {
        database = std::make_unique<LevelDatabase>(LevelDatabase::FromText(json));
    }
    // Loads the scene at database index `actual` (player level `current`) and taps the lot.
    void Start(int actual, int current = -1) {
        rv::parking::ParkingSettings::SetActualLevelID(actual);
        rv::parking::ParkingSettings::SetCurrentLevelID(current < 0 ? actual : current);
        ASSERT_TRUE(rv::SceneManager::LoadImmediately("ParkingJamMode"));
        Frames(2);
        lc().OnLotTap();
        Seconds(1.5);  // the bounce-in and the 1 s before touch input comes on
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Tick(1.0 / 60.0);
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }
    LevelController& lc() { return *LevelController::Get(); }
    rv::parking::ParkingHud& hud() { return *lc().hud; }
    rv::parking::ParkingGameFlow& flow() { return *lc().flow; }
    MovableController* Car(int i) { return dynamic_cast<MovableController*>(lc().spawner->GetCar(i)); }
    // A swipe of car i as the touch input hands it over (press minus current, pixels).
    void Swipe(int i, float dx, float dy) {
        MovableController* c = Car(i);
        ASSERT_NE(c, nullptr);
        if (c->TryMove(dx, dy)) lc().OnSwipe(c);
    }

    std::unique_ptr<rv::Engine> engine;
    std::unique_ptr<LevelDatabase> database;
};

}  // namespace parkingtest
