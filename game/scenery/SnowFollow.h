// Keeps a weather effect (rain or snow) level with the player along the road: it keeps its
// own x and y and takes its target's z after every frame's movement.
#pragma once
#include "engine/core/Behaviour.h"

namespace game {

class SnowFollow : public rv::Behaviour {
public:
    rv::Handle<rv::GameObject> targetGo;  // set at start from the scene's reference points

    void Start() override;
    void LateUpdate() override;
    const char* TypeName() const override { return "SnowFollow"; }
};

}  // namespace game
