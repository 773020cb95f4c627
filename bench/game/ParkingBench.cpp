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

// Large lots (bench/game/parking_big_lots.json): 0 "Lock60" (16x16, 60 cars, a four-car lock
// that needs one slide), 1 "Lock16x8_39" (the same lock, 39 cars), 2 "Random16x8_39" and
// 3 "Random16x16_60" (random, cleared by exits), 4 "Coned16x16_60" (random with cones: a car
// boxed in for good, so unclearable).
namespace {
const LevelDatabase& BigLots() {
    static const LevelDatabase db =
        LevelDatabase::LoadFile(std::string(ROADVANE_SOURCE_DIR) + "/bench/game/parking_big_lots.json");
    return db;
}
}  // namespace

static void BM_ParkingSolveBigLot(benchmark::State& state) {
    rv::Log::SetQuiet(true);
    const Level& l = BigLots().levels.at(static_cast<size_t>(state.range(0)));
    SolveResult r;
    for (auto _ : state) benchmark::DoNotOptimize(r = LevelSolver::Solve(l));
    state.SetLabel(l.name + ": " + LevelSolver::Verdict(r, l.movableObjects.size()) + ", " +
                   std::to_string(r.statesSeen) + " states");
}
BENCHMARK(BM_ParkingSolveBigLot)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// The plain breadth-first search the solver used before, on the lots that need a slide.
static void BM_ParkingSolveBigLotBreadthFirst(benchmark::State& state) {
    rv::Log::SetQuiet(true);
    const Level& l = BigLots().levels.at(static_cast<size_t>(state.range(0)));
    SolveResult r;
    for (auto _ : state) benchmark::DoNotOptimize(r = LevelSolver::SolveBreadthFirst(l));
    state.SetLabel(l.name + ": " + LevelSolver::Verdict(r, l.movableObjects.size()));
}
BENCHMARK(BM_ParkingSolveBigLotBreadthFirst)
    ->Arg(0)
    ->Arg(1)
    ->Arg(4)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
