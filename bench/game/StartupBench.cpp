// The start-up chain in one process, headless: from building the splash scene to the first
// frame of "MainMenu" (three scene builds, two asynchronous loads), with the game's sounds
// generated afresh each time as at a first launch (/0), or read from a warm disk cache as at
// every later launch of a windowed game (/1).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UiSystem.h"
#include "game/app/StartupScenes.h"
#include "game/content/sound/GameSounds.h"
#include "game/core/events/NoxEvents.h"
#include "game/scenes/MainMenuSceneBuilder.h"

using namespace game;

namespace {

void BM_StartupChainToMenu(benchmark::State& state) {
    rv::Log::SetQuiet(true);
    const bool cached = state.range(0) == 1;
    const auto cacheDir = std::filesystem::temp_directory_path() / "rv_bench_sound_cache";
    if (cached) {
        std::filesystem::remove_all(cacheDir);
        game::GameSounds::SetCacheDir(cacheDir.string());
        game::GameSounds::GenerateAll();  // fills the cache
    }
    for (auto _ : state) {
        state.PauseTiming();
        game::GameSounds::Clear();
        NoxEvents::Reset();
        auto engine = std::make_unique<rv::Engine>(rv::EngineOptions{.memorySettings = true});
        engine->AddSystem(std::make_unique<rv::ui::UiSystem>());
        engine->AddSystem(std::make_unique<rv::AudioSystem>(true));
        rv::SceneManager::ClearRegistry();
        rv::SceneManager::Register(StartupScenes::kSplash, StartupScenes::BuildSplash);
        rv::SceneManager::Register(StartupScenes::kStartScreen, StartupScenes::BuildStartScreen);
        rv::SceneManager::Register(StartupScenes::kMenu, MainMenuSceneBuilder::Build);
        state.ResumeTiming();
        rv::SceneManager::LoadImmediately(StartupScenes::kSplash);
        int frames = 0;
        while (rv::SceneManager::GetActiveScene().name != StartupScenes::kMenu && frames < 100) {
            engine->Tick(1.0 / 60.0);
            ++frames;
        }
        engine->Tick(1.0 / 60.0);  // the menu's first frame: it takes input from here on
        state.counters["frames"] = frames + 1;
        state.PauseTiming();
        engine.reset();
        rv::SceneManager::ClearRegistry();
        state.ResumeTiming();
    }
    if (cached) {
        game::GameSounds::SetCacheDir("");
        game::GameSounds::Clear();
        std::filesystem::remove_all(cacheDir);
    }
}
BENCHMARK(BM_StartupChainToMenu)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_MainMenuBuild(benchmark::State& state) {
    rv::Log::SetQuiet(true);
    auto engine = std::make_unique<rv::Engine>(rv::EngineOptions{.memorySettings = true});
    engine->AddSystem(std::make_unique<rv::AudioSystem>(true));
    rv::SceneManager::ClearRegistry();
    rv::SceneManager::Register(StartupScenes::kMenu, MainMenuSceneBuilder::Build);
    for (auto _ : state) {
        state.PauseTiming();
        game::GameSounds::Clear();
        state.ResumeTiming();
        rv::SceneManager::LoadImmediately(StartupScenes::kMenu);
    }
    rv::SceneManager::ClearRegistry();
}
BENCHMARK(BM_MainMenuBuild)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
