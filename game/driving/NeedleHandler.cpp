// The scene's reference points, reachable through Static() while the scene lives.
#include "game/driving/NeedleHandler.h"

namespace game {

void NeedleHandler::Awake() { Register(this); }

void NeedleHandler::OnDestroy() { Unregister(this); }

}  // namespace game
