// The one run state and its reset.
#include "game/core/RunState.h"

#include "game/core/RunTuning.h"

namespace game {

RunState RunState::current;

void RunState::BeginRun() {
    current = RunState{};
    current.reviveChances = RunTuning::Get().reviveChances;
}

}  // namespace game
