// The check every driving benchmark makes after its measured frames: they must have been
// frames of a car on the road. A run that crashed or ended before them would have timed the
// end screen, so the benchmark reports an error instead of a figure.
#pragma once
#include <benchmark/benchmark.h>

#include <string>

#include "game/core/RunState.h"
#include "game/driving/GamePlayManager.h"
#include "kits/vehicle/CarController.h"

using namespace game;

namespace rvbench {

inline bool MeasuredDriving(benchmark::State& state, const char* when = "before the measured frames ended") {
    const bool car = rv::vehicle::CarController::playerVehicle.Get() != nullptr;
    if (car && !GamePlayManager::isFinished && !RunState::current.playerDeath) return true;
    const std::string why = std::string("the run ended (") +
                            (RunState::current.playerDeath ? "a crash"
                             : car                         ? "run over"
                                                           : "no car") +
                            ") " + when + ": the figure would time the end screen, not driving";
    state.SkipWithError(why.c_str());
    return false;
}

}  // namespace rvbench
