// The rigid-part animation of a zombie figure: every frame it reads the state of the
// zombie's Animator and swings the figure's parts to ZombieMeshes::PoseFor.
#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace rv {
class Animator;
class Transform;
}  // namespace rv

namespace game {

class ZombieLimbs : public rv::Behaviour {
public:
    rv::Handle<rv::Animator> animator;
    rv::Handle<rv::GameObject> figure, torso, head, armLeft, armRight, legLeft, legRight;  // the parts
    float phase = 0.0f;                                                                    // gait cycles
    float deadSeconds = 0.0f;  // s in the Dead state

    void Update() override;
    void Apply();  // poses the parts for the current state now
    const char* TypeName() const override { return "ZombieLimbs"; }

private:
    std::string last_;
};

}  // namespace game
