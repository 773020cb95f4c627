// A small driving scene for the game's tests: a bare player car with a cockpit rig, a chase
// camera, and the HUD and managers made by DrivingSceneBuilder, in a clean engine per test.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "game/core/RunState.h"
#include "game/driving/CameraFailManager.h"
#include "game/driving/CountdownGraphical.h"
#include "game/driving/GamePlayManager.h"
#include "game/driving/GoBLinkerCar.h"
#include "game/menus/GameModeSelection.h"
#include "game/menus/GamePlayModeSelection.h"
#include "game/scenes/DrivingSceneBuilder.h"
#include "kits/vehicle/CarBuilder.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/ChaseCamera.h"
#include "kits/vehicle/VehicleSettings.h"

using namespace game;

namespace gametest {

// Builds a small but complete driving scene in a fresh engine, so tests can crash, pause and
// finish runs without the real level. SetUp resets the statics and registers "Level1"; Load then
// builds it through BuildScene, names the player car and runs one frame. The pointers to car,
// camera, rig and scene objects are filled in by BuildScene and are null or empty before the first
// Load. Time moves only when a test asks for frames.
class DrivingFixture : public ::testing::Test {
protected:
    void SetUp() override {
        rv::Log::SetQuiet(true);
        engine = std::make_unique<rv::Engine>(
            rv::EngineOptions{.memorySettings = true, .seed = 1, .seeded = true});
        rv::Application::Reset();
        rv::Input::Reset();
        rv::vehicle::VehicleSettings::Reset();
        // These statics would otherwise still refer to a car destroyed with the previous test's
        // engine.
        rv::vehicle::CarController::playerVehicle = nullptr;
        rv::vehicle::CarController::playerHooks = {};
        GamePlayManager::ResetStatics();
        RunState::BeginRun();
        GameModeSelection::zombieBool = false;
        GameModeSelection::ParkingJam = false;
        GamePlayModeSelection::gamePadConnectBool = false;
        rv::AudioListener::volume = 1;
        rv::Time::SetTimeScale(1);
        rv::SceneManager::ClearRegistry();
        rv::SceneManager::Register("Level1", [this] { BuildScene(); });
    }
    void TearDown() override {
        engine.reset();
        rv::SceneManager::ClearRegistry();
        rv::Time::SetTimeScale(1);
    }

    // Runs again on every load of "Level1", including a retry, and overwrites the members below. A
    // pointer copied from them before a reload must not be used after it.
    void BuildScene() {
        rv::vehicle::CarBuildOptions co;
        co.meshes = false;
        co.lights = false;
        co.sounds = false;
        rv::GameObject* carGo = rv::vehicle::CarBuilder::Build(co);
        car = carGo->GetComponent<rv::vehicle::CarController>();
        // Starts disabled, so a test that finds it enabled knows that the game code did it.
        carGo->AddComponent<GoBLinkerCar>()->SetEnabled(false);
        rig = rv::GameObject::Create("cameraParent", carGo->transform());
        rig->transform()->SetLocalPosition({0, 1.1f, 0.2f});
        rv::GameObject* chaseGo = rv::GameObject::Create("ChaseCamera");
        chase = chaseGo->AddComponent<rv::vehicle::ChaseCamera>();
        DrivingSceneOptions o;
        o.chaseCamera = chase;
        o.cameraParent = rig;
        scene = DrivingSceneBuilder::Build(o);
    }
    // Loads the scene now and lets it start.
    void Load() {
        ASSERT_TRUE(rv::SceneManager::LoadImmediately("Level1"));
        // Done between building and the first frame, so the managers already have a player vehicle
        // when they first update.
        car->SetAsPlayerVehicle();
        Frames(1);
    }
    void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) engine->Tick(dt);
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }
    // Runs frames until `done` or `limit` seconds; returns the seconds it took.
    double Until(const std::function<bool()>& done, double limit) {
        double t = 0;
        while (!done() && t < limit) {
            Frames(1);
            t += 1.0 / 60.0;
        }
        return t;
    }
    // Null counts as not shown, so a negative check also passes for an object that was never made.
    static bool Shown(rv::GameObject* g) { return g && g->activeInHierarchy(); }
    // Needs a loaded scene, since it dereferences the manager pointer without a check.
    GamePlayManager& gm() { return *scene.managers.gamePlayManager; }

    std::unique_ptr<rv::Engine> engine;
    DrivingSceneObjects scene;
    rv::vehicle::CarController* car = nullptr;
    rv::vehicle::ChaseCamera* chase = nullptr;
    rv::GameObject* rig = nullptr;
};

}  // namespace gametest
