// Generating every game sound from scratch (what the first use of each costs together).
#include <benchmark/benchmark.h>

#include "game/content/sound/GameSounds.h"

namespace {

void BM_GenerateAllGameSounds(benchmark::State& state) {
    for (auto _ : state) {
        game::GameSounds::Clear();
        benchmark::DoNotOptimize(game::GameSounds::GenerateAll());
    }
    state.SetLabel("all clips, 44.1 kHz");
}
BENCHMARK(BM_GenerateAllGameSounds)->Unit(benchmark::kMillisecond);

}  // namespace
