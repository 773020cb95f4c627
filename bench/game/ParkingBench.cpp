// Parking: generating an endless level (seeded lot, stuck cars taken away, proven and graded
// by the solver), and the solver on the shipped lots and on large random ones.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Log.h"
#include "game/modes/parking/LevelDatabase.h"
#include "game/modes/parking/LevelGenerator.h"
#include "game/modes/parking/LevelSolver.h"

using namespace game;

static void BM_ParkingGenerateLevel(benchmark::State& state) {
    rv::Log::SetQuiet(true);
    int index = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(LevelGenerator::Generate(index++));
}
BENCHMARK(BM_ParkingGenerateLevel)->Arg(40)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

static void BM_ParkingSolveShippedLevels(benchmark::State& state) {
    rv::Log::SetQuiet(true);
    const LevelDatabase db =
        LevelDatabase::LoadFile(std::string(ROADVANE_SOURCE_DIR) + "/assets/parking/levels.json");
    for (auto _ : state)
        for (const Level& l : db.levels) benchmark::DoNotOptimize(LevelSolver::Solve(l));
}
BENCHMARK(BM_ParkingSolveShippedLevels)->Unit(benchmark::kMillisecond);
