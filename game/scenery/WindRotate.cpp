/*
 * Scales the turn by frame time, so the speed holds at any frame rate.
 */
#include "game/scenery/WindRotate.h"

#include "engine/core/Time.h"

namespace game {

void WindRotate::Update() { transform()->Rotate({200.0f * rv::Time::DeltaTime(), 0, 0}, false); }

}  // namespace game
