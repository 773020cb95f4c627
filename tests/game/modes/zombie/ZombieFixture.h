// A clean engine with physics per test, the run's statics reset and the built-in zombie
// tuning; small helpers for the player's car stand-in (a box tagged "Player" the chase
// camera follows) and the zombie templates.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/RunState.h"
#include "game/driving/GamePlayManager.h"
#include "game/menus/GameModeSelection.h"
#include "game/modes/zombie/ZombieRunStats.h"
#include "game/modes/zombie/ZombieTemplates.h"
#include "game/modes/zombie/ZombieTuning.h"
#include "kits/vehicle/ChaseCamera.h"
#include "kits/vehicle/Dashboard.h"

using namespace game;

namespace zombietest {

class ZombieFixture : public ::testing::Test {
protected:
    void SetUp() override {
        rv::Log::SetQuiet(true);
        engine = std::make_unique<rv::Engine>(
            rv::EngineOptions{.memorySettings = true, .seed = 5, .seeded = true});
        engine->AddSystem(std::make_unique<rv::PhysicsSystem>());
        GamePlayManager::ResetStatics();
        RunState::BeginRun();  // the run's coins start from nothing in every test of one process
        GamePlayManager::soundBool = false;
        GameModeSelection::zombieBool = true;
        ZombieRunStats::Reset();
        ZombieTuning::Set(ZombieTuning::Defaults());
        rv::vehicle::Dashboard::Reset();
        rv::Time::SetTimeScale(1);
        rv::SceneManager::ClearRegistry();
        rv::SceneManager::Register("Zombies", [] {});
        rv::SceneManager::LoadImmediately("Zombies");
        templates = std::make_unique<ZombieTemplates>(false, ZombieTuning::Get());
    }
    void TearDown() override {
        templates.reset();
        engine.reset();
        rv::SceneManager::ClearRegistry();
        GameModeSelection::zombieBool = false;
        ZombieTuning::ResetCached();
    }
    void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) engine->Tick(dt);
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }

    // The player's car stand-in: a dynamic box without gravity tagged "Player" at `at`,
    // followed by a chase camera (which is how the roadside zombies find it).
    rv::GameObject* Player(const glm::vec3& at) {
        rv::GameObject* car = rv::GameObject::Create("PlayerCar");
        car->SetTag("Player");
        car->transform()->SetPosition(at);
        auto* rb = car->AddComponent<rv::Rigidbody>();
        rb->SetUseGravity(false);
        rb->SetMass(1200.0f);
        car->AddComponent<rv::BoxCollider>()->SetSize({1.8f, 1.4f, 4.2f});
        rv::GameObject* cam = rv::GameObject::Create("ChaseCamera");
        cam->AddComponent<rv::vehicle::ChaseCamera>()->SetTarget(car->transform());
        return car;
    }

    std::unique_ptr<rv::Engine> engine;
    std::unique_ptr<ZombieTemplates> templates;
};

}  // namespace zombietest
