// Generating every game sound from scratch (what the first use of each costs together), and
// getting them from the disk cache instead: the headers only (what a start costs: samples are
// read when a sound first plays) and every sample read and checked.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "game/content/sound/GameSounds.h"

using namespace game;

namespace {

void BM_GenerateAllGameSounds(benchmark::State& state) {
    for (auto _ : state) {
        game::GameSounds::Clear();
        benchmark::DoNotOptimize(game::GameSounds::GenerateAll());
    }
    state.SetLabel("all clips, 44.1 kHz");
}
BENCHMARK(BM_GenerateAllGameSounds)->Unit(benchmark::kMillisecond);

void BM_GameSoundsFromTheDiskCache(benchmark::State& state) {
    const bool samples = state.range(0) == 1;
    const auto dir = std::filesystem::temp_directory_path() / "rv_bench_sound_cache_read";
    std::filesystem::remove_all(dir);
    game::GameSounds::SetCacheDir(dir.string());
    game::GameSounds::GenerateAll();
    size_t bytes = 0;
    for (auto _ : state) {
        game::GameSounds::Clear();
        std::vector<std::shared_ptr<rv::AudioClip>> held;
        bytes = 0;
        for (const auto& name : game::GameSounds::Names()) {
            held.push_back(game::GameSounds::Get(name));
            if (samples) bytes += held.back()->pcm().size() * 2;
        }
        benchmark::DoNotOptimize(held.data());
    }
    state.SetLabel(samples ? "every sample read and checked" : "headers only");
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
    game::GameSounds::SetCacheDir("");
    game::GameSounds::Clear();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_GameSoundsFromTheDiskCache)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
