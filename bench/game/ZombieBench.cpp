// One whole frame (logic, physics, UI) of the headless "ZombieMode" scene with 30 zombies
// kept on screen ahead of the autopilot's car, next to the same frame with none added and a
// one-way forest highway run with its traffic (shield mode, so no crash ends it) (the budget the zombie run
// must keep). Only Tick is timed: putting passed zombies back ahead is left out of the figure.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "bench/game/DrivingCheck.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/core/RunState.h"
#include "game/driving/GamePlayManager.h"
#include "game/menus/GameModeSelection.h"
#include "game/modes/zombie/NormalZombieController.h"
#include "game/modes/zombie/SmartZombieController.h"
#include "game/modes/zombie/ZombieModeScene.h"
#include "game/modes/zombie/ZombieTemplates.h"
#include "game/modes/zombie/ZombieTuning.h"
#include "game/scenes/LocationScene.h"
#include "game/traffic/HWY_GameplayHandler.h"
#include "kits/vehicle/CarController.h"

using namespace game;

namespace {

std::unique_ptr<rv::Engine> MakeEngine() {
    rv::Log::SetQuiet(true);
    auto engine =
        std::make_unique<rv::Engine>(rv::EngineOptions{.memorySettings = true, .seed = 3, .seeded = true});
    engine->AddSystem(std::make_unique<rv::PhysicsSystem>());
    engine->AddSystem(std::make_unique<rv::ui::UiSystem>());
    engine->AddSystem(std::make_unique<rv::AudioSystem>(true));
    rv::vehicle::CarController::playerVehicle = nullptr;
    GamePlayManager::ResetStatics();
    RunState::BeginRun();
    GamePlayManager::soundBool = false;
    HWY_GameplayHandler::ResetStatics();
    LocationScene::SetAutopilot(true);
    rv::SceneManager::ClearRegistry();
    return engine;
}

int LiveZombies() {
    int n = 0;
    for (auto* z : rv::GameObject::FindObjectsOfType<NormalZombieController>()) n += z->isActiveAndEnabled();
    for (auto* z : rv::GameObject::FindObjectsOfType<SmartZombieController>()) n += z->isActiveAndEnabled();
    return n;
}

// Walking zombies in the lanes beside the car's, 25..100 m ahead, walking away along +Z.
void KeepAhead(std::vector<rv::GameObject*>& zombies, float carZ) {
    const float lanes[] = {-5.25f, -1.75f, 5.25f};
    for (size_t i = 0; i < zombies.size(); ++i) {
        rv::GameObject* z = zombies[i];
        const float ahead = z->transform()->position().z - carZ;
        if (z->activeSelf() && ahead > 20.0f) continue;
        z->transform()->SetPosition({lanes[i % 3], -0.406f, carZ + 25.0f + 7.5f * static_cast<float>(i / 3)});
        z->SetActive(true);
    }
}

void BM_ZombieModeFrame(benchmark::State& state) {
    auto engine = MakeEngine();
    std::vector<rv::GameObject*> extra;
    // No spawned cars: the autopilot does not steer round them, and a crash would end the
    // run being measured.
    ZombieTuning calm = ZombieTuning::Defaults();
    for (auto& st : calm.stages) st.carEvery = 0.0f;
    ZombieTuning::Set(calm);
    rv::SceneManager::Register("ZombieMode", ZombieModeScene::Build);
    rv::SceneManager::LoadImmediately("ZombieMode");
    for (int i = 0; i < 60 * 8; ++i) engine->Tick(1.0 / 60.0);  // past the countdown, up to speed
    const ZombieTemplates templates(true, ZombieTuning::Get());
    for (int i = 0; i < state.range(0); ++i) {
        rv::GameObject* root = rv::GameObject::Instantiate([&] { return templates.BuildWalking(i, 0.0f); });
        extra.push_back(root->transform()->Find("Zombie")->gameObject());
    }
    auto* car = rv::vehicle::CarController::playerVehicle.Get();
    state.counters["startKmh"] = car ? car->speed() : -1.0f;
    double live = 0;
    if (rvbench::MeasuredDriving(state, "before the measured frames began")) {
        for (auto _ : state) {
            KeepAhead(extra, car ? car->transform()->position().z : 0.0f);
            const auto t0 = std::chrono::steady_clock::now();
            engine->Tick(1.0 / 60.0);
            state.SetIterationTime(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
            live += LiveZombies();
        }
        rvbench::MeasuredDriving(state);
    }
    state.counters["liveZombies"] = live / std::max(1.0, static_cast<double>(state.iterations()));
    state.counters["endKmh"] = car ? car->speed() : -1.0f;
    state.counters["finished"] = GamePlayManager::isFinished;
    engine.reset();
    rv::SceneManager::ClearRegistry();
    GameModeSelection::zombieBool = false;
    ZombieTuning::ResetCached();
}
BENCHMARK(BM_ZombieModeFrame)
    ->Arg(0)
    ->Arg(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1200);

void BM_ForestHighwayFrame(benchmark::State& state) {
    auto engine = MakeEngine();
    GameModeSelection::zombieBool = false;
    rv::Settings::SetInt("GameMode", 4);  // shield: traffic is knocked away, the run goes on
    rv::SceneManager::Register("Level4", [] { LocationScene::Build(3); });
    rv::SceneManager::LoadImmediately("Level4");
    for (int i = 0; i < 60 * 8; ++i) engine->Tick(1.0 / 60.0);
    auto* car = rv::vehicle::CarController::playerVehicle.Get();
    state.counters["startKmh"] = car ? car->speed() : -1.0f;
    if (rvbench::MeasuredDriving(state, "before the measured frames began")) {
        for (auto _ : state) {
            const auto t0 = std::chrono::steady_clock::now();
            engine->Tick(1.0 / 60.0);
            state.SetIterationTime(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        }
        rvbench::MeasuredDriving(state);
    }
    state.counters["endKmh"] = car ? car->speed() : -1.0f;
    state.counters["finished"] = GamePlayManager::isFinished;
    engine.reset();
    rv::SceneManager::ClearRegistry();
}
BENCHMARK(BM_ForestHighwayFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1200);

}  // namespace
