// The one run state and its reset.
#include "game/core/RunState.h"

RunState RunState::current;

void RunState::BeginRun() { current = RunState{}; }
