// The one run state and its reset.
#include "game/core/RunState.h"
#include "game/core/RunTuning.h"

RunState RunState::current;

void RunState::BeginRun() {
    current = RunState{};
    current.reviveChances = RunTuning::Get().reviveChances;
}
