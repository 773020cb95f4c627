// A small scene for checking the engine and the runner: a counter, a button that raises it,
// a spinning cube and a routine ticking a clock.
#pragma once

namespace app {
void BuildEngineTestScene();
}
