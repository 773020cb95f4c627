// The scene's reference points, reachable through Static() while the scene lives.
#include "game/driving/NeedleHandler.h"

NeedleHandler* NeedleHandler::Static() { return static_.Get(); }

void NeedleHandler::Awake() { static_ = this; }

void NeedleHandler::OnDestroy() {
    if (static_.Get() == this) static_ = nullptr;
}
