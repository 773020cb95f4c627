// A clean engine with physics per test, the traffic statics reset, the highway properties
// at their built-in values, and small builders for the pieces the traffic tests use.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Application.h"
#include "game/core/RunState.h"
#include "game/driving/GamePlayManager.h"
#include "game/menus/GameModeSelection.h"
#include "game/traffic/DrivingAids.h"
#include "game/traffic/HWY_GameplayHandler.h"
#include "game/traffic/HWY_PlayerHandler.h"
#include "game/traffic/HWY_Properties.h"
#include "game/traffic/TrafficTuning.h"
#include "kits/vehicle/CarBuilder.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/VehicleSettings.h"

using namespace game;

namespace traffictest {

// Base class for the traffic tests. Much of the game's state is static and outlives an engine, so
// SetUp puts it back to known values before each test, whatever the previous one left behind. A
// test usually registers and loads a scene with Load, builds its pieces with Ground and PlayerCar,
// and then advances time with Frames.
class TrafficFixture : public ::testing::Test {
protected:
    void SetUp() override {
        rv::Log::SetQuiet(true);
        // The fixed seed makes the engine's random draws repeat from run to run.
        engine = std::make_unique<rv::Engine>(
            rv::EngineOptions{.memorySettings = true, .seed = 7, .seeded = true});
        engine->AddSystem(std::make_unique<rv::PhysicsSystem>());
        rv::Layers::Reset();
        rv::Application::Reset();
        rv::vehicle::VehicleSettings::Reset();
        // The static could still point at a car that went away with an earlier test's engine.
        rv::vehicle::CarController::playerVehicle = nullptr;
        rv::vehicle::CarController::playerHooks = {};
        GamePlayManager::ResetStatics();
        GamePlayManager::soundBool = false;  // no effect sources in the way
        HWY_GameplayHandler::ResetStatics();
        RunState::BeginRun();
        GameModeSelection::zombieBool = false;
        GameModeSelection::ParkingJam = false;
        // Properties and tuning are global, so a test may change either one freely: the next SetUp
        // sets both back.
        HWY_Properties::Set(HWY_Properties{});
        TrafficTuning::Set(TrafficTuning::Defaults());
        rv::AudioListener::volume = 1;
        rv::Time::SetTimeScale(1);
        rv::SceneManager::ClearRegistry();
    }
    void TearDown() override {
        // The engine goes first, so whatever its teardown still touches is cleaned up by the lines
        // below.
        engine.reset();
        rv::SceneManager::ClearRegistry();
        rv::Time::SetTimeScale(1);
        HWY_GameplayHandler::ResetStatics();
    }
    // Advances the engine n times by dt seconds; Frames(60) is one second at the default step, and
    // an n of zero or less does nothing.
    void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) engine->Tick(dt);
    }
    // Runs one frame after the load, so the scene has ticked once before the test looks at it.
    // ASSERT_TRUE leaves only this function: after a failed load that frame is skipped and the
    // caller carries on.
    void Load(const std::string& name, std::function<void()> build) {
        rv::SceneManager::Register(name, std::move(build));
        ASSERT_TRUE(rv::SceneManager::LoadImmediately(name));
        Frames(1);
    }
    static int TrafficLayer() { return HWY_Properties::Get().TrafficLayer(); }

    // A static ground slab along the road.
    static rv::GameObject* Ground() {
        rv::GameObject* g = rv::GameObject::Create("Ground");
        g->SetTag("Road");
        auto* c = g->AddComponent<rv::BoxCollider>();
        c->SetSize({40.0f, 1.0f, 2000.0f});
        // The slab is 1 thick and centred at -0.5, so its top face lies at y = 0. It reaches 20 to
        // each side and 1000 each way along z.
        c->SetCenter({0.0f, -0.5f, 0.0f});
        return g;
    }
    // A bare player car with a player handler (its side rays start at the car's centre).
    static rv::GameObject* PlayerCar(const glm::vec3& at = {0.0f, 0.9f, 0.0f}) {
        rv::vehicle::CarBuildOptions o;
        o.meshes = false;
        o.lights = false;
        o.sounds = false;
        o.position = at;
        // MakePrefab returns a builder function; the second pair of parentheses runs it and makes
        // the car.
        rv::GameObject* car = rv::vehicle::CarBuilder::MakePrefab(o)();
        // A child of the car, so it moves along with it; the handler gets a plain pointer to it
        // below.
        rv::GameObject* close = rv::GameObject::Create("closeCallGo", car->transform());
        auto* h = car->AddComponent<HWY_PlayerHandler>();
        h->closeCallGo = close;
        return car;
    }
    std::unique_ptr<rv::Engine> engine;
};

}  // namespace traffictest
