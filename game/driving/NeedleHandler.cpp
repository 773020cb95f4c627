// The scene's reference points, reachable through Static() while the scene lives.
#include "game/driving/NeedleHandler.h"

void NeedleHandler::Awake() { Register(this); }

void NeedleHandler::OnDestroy() {
    Unregister(this);
}
