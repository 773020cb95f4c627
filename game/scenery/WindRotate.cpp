/*
 * Turns 200 degrees per second into this frame's step, for example 4 degrees for 0.02 s.
 */
#include "game/scenery/WindRotate.h"

#include "engine/core/Time.h"

void WindRotate::Update() { transform()->Rotate({200.0f * rv::Time::DeltaTime(), 0, 0}, false); }
