/*
 * Turns the object by speed times frame time, so the spin rate does not depend on the frame rate.
 */
#include "game/scenery/ObjectRotate.h"

#include "engine/core/Time.h"

namespace game {

void ObjectRotate::Update() {
    transform()->Rotate(speedVector * rv::Time::DeltaTime(), space == Space::World);
}

}  // namespace game
