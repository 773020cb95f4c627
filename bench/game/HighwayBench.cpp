// One whole frame (logic and physics) of a headless two-way highway run with every pooled
// traffic car active, and the process's resident memory once the run is going.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>
#include <memory>

#include "bench/game/DrivingCheck.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/RunState.h"
#include "game/driving/GamePlayManager.h"
#include "game/scenes/TrafficSceneBuilder.h"
#include "game/traffic/HWY_GameplayHandler.h"
#include "game/traffic/HWY_Pool.h"
#include "game/traffic/HWY_TrafficPooling.h"
#include "game/traffic/TrafficCarBase.h"
#include "kits/vehicle/CarController.h"

using namespace game;

namespace {
// Brings a seeded, physics-driven traffic run to a steady state and times its ticks. The scene
// builder, run through SceneManager, hands its pools back through a captured local, which the
// warm-up polls and the car count walks. Statics left by an earlier run are reset before the scene
// loads. Driving is checked on both sides of the timed loop, so a run that has ended gives an
// error, not a figure.
double ResidentMiB() {
    std::ifstream in("/proc/self/statm");
    long pages = 0, resident = 0;
    in >> pages >> resident;
    // The second statm field counts pages, so 25600 pages of 4096 bytes give 100 MiB. If the file
    // can't be read, the result is 0.
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void BM_HighwayTwoWayFrame(benchmark::State& state) {
    rv::Log::SetQuiet(true);
    auto engine =
        std::make_unique<rv::Engine>(rv::EngineOptions{.memorySettings = true, .seed = 3, .seeded = true});
    engine->AddSystem(std::make_unique<rv::PhysicsSystem>());
    rv::vehicle::CarController::playerVehicle = nullptr;
    GamePlayManager::ResetStatics();
    RunState::BeginRun();
    GamePlayManager::soundBool = false;
    HWY_GameplayHandler::ResetStatics();
    rv::Settings::SetInt("GameMode", 1);
    TrafficSceneObjects objects;
    rv::SceneManager::ClearRegistry();
    rv::SceneManager::Register("Bench", [&] {
        TrafficSceneOptions o;
        o.meshes = false;
        o.autopilot = true;
        objects = TrafficSceneBuilder::Build(o);
    });
    // The builder must have filled the captured objects by the time this returns, because the wait
    // loop dereferences the pools at once. That loop gives up after 1200 ticks, 20 simulated
    // seconds.
    rv::SceneManager::LoadImmediately("Bench");
    // Drive until both pools have started, then on until every car is out on the road.
    for (int i = 0;
         i < 60 * 20 && !(objects.pools.twoWayPool->started() && objects.pools.twoWayPooling->started()); ++i)
        engine->Tick(1.0 / 60.0);
    for (int i = 0; i < 60; ++i) engine->Tick(1.0 / 60.0);
    int active = 0, cars = 0;
    for (TrafficPoolBase* p : {static_cast<TrafficPoolBase*>(objects.pools.twoWayPooling),
                               static_cast<TrafficPoolBase*>(objects.pools.twoWayPool)})
        for (const auto& h : p->_trafficCars) {
            // Empty slots count here too, but not as active, so the two counters can differ.
            ++cars;
            if (h && !h->gameObject()->activeSelf()) h->gameObject()->SetActive(true);  // hidden clippers too
            if (h && h->gameObject()->activeInHierarchy()) ++active;
        }
    if (rvbench::MeasuredDriving(state, "before the measured frames began")) {
        for (auto _ : state) engine->Tick(1.0 / 60.0);
        rvbench::MeasuredDriving(state);
    }
    state.counters["trafficCars"] = cars;
    state.counters["activeCars"] = active;
    state.counters["residentMiB"] = ResidentMiB();
    state.counters["bodies"] = engine->GetSystem<rv::PhysicsSystem>()->BodyCount();
    // The body count needs a live engine, so the counters come first. The registered builder
    // refers to a local, so the registry is cleared before returning.
    engine.reset();
    rv::SceneManager::ClearRegistry();
}
BENCHMARK(BM_HighwayTwoWayFrame)->Unit(benchmark::kMillisecond);
}  // namespace
