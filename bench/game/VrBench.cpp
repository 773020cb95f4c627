// Frame cost of VR play: the Level1 location in VR (two eye cameras, each through the lens
// pass) with the car on its autopilot, at 1280x720 through the offscreen context; the same
// scene with the lens pass off and in phone play for comparison. Physics, UI and the game's
// components run in every frame, as in the game. Pin llvmpipe for comparable figures:
//   LP_NUM_THREADS=2 taskset -c 0,1 roadvane_bench --benchmark_filter=Vr
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/game/DrivingCheck.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/driving/NewLensCorrection.h"
#include "game/scenes/LocationScene.h"

using namespace game;

namespace {

enum class Mode { VrLens = 0, VrNoLens = 1, Phone = 2 };

void BM_VrLevel1(benchmark::State& state) {
    const Mode mode = static_cast<Mode>(state.range(0));
    rv::Log::SetQuiet(true);
    rv::Engine engine{rv::EngineOptions{.memorySettings = true, .seed = 1, .seeded = true}};
    engine.AddSystem(std::make_unique<rv::PhysicsSystem>());
    engine.AddSystem(std::make_unique<rv::ui::UiSystem>());
    auto* rs = static_cast<rv::RenderSystem*>(engine.AddSystem(std::make_unique<rv::RenderSystem>()));
    if (!rs->EnsureOffscreen({1280, 720})) {
        state.SkipWithError("no offscreen GL ES 3 context");
        return;
    }
    rv::Settings::SetInt("VrMode", mode == Mode::Phone ? 0 : 1);
    rv::Settings::SetInt("CameraStatus", 0);
    rv::Settings::SetFloat("VrLensStrength", mode == Mode::VrNoLens ? 0.0f : 0.2f);
    LocationScene::SetAutopilot(true);
    rv::SceneManager::ClearRegistry();
    rv::SceneManager::Register("Level1", [] { LocationScene::Build(0); });
    rv::SceneManager::LoadImmediately("Level1");
    for (int i = 0; i < 120; ++i) engine.Tick(1.0 / 60.0);  // up to speed, traffic out
    if (mode == Mode::VrNoLens)
        for (auto* lens : rv::GameObject::FindObjectsOfType<NewLensCorrection>(false))
            lens->SetEnabled(false);
    if (rvbench::MeasuredDriving(state, "before the measured frames began")) {
        for (auto _ : state) {
            engine.Tick(1.0 / 60.0);
            rs->Finish();  // waits for the GPU, so the time is the whole frame
        }
        rvbench::MeasuredDriving(state);
    }
    state.counters["cameras"] = rs->stats().cameras;
    state.counters["drawCalls"] = rs->stats().drawCalls;
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    LocationScene::SetAutopilot(false);
    rv::SceneManager::ClearRegistry();
}
BENCHMARK(BM_VrLevel1)
    ->ArgName("mode(0=VR+lens,1=VR,2=phone)")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

}  // namespace
