// The build order: every scene of the game, registered by name in load order.
#pragma once

namespace app {
void RegisterScenes();
}
