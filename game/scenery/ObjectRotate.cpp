/*
 * Multiplies the per-second speeds by the frame time, so the spin does not depend on the frame
 * rate.
 */
#include "game/scenery/ObjectRotate.h"

#include "engine/core/Time.h"

void ObjectRotate::Update() { transform()->Rotate(speedVector * rv::Time::DeltaTime(), space == Space::World); }
