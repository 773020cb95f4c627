// Copies a pose from one set of joints to another when it starts (a dead body takes the
// live figure's pose: each ReTarget joint is put where its Target joint is).
#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class RagDollDataCopier : public rv::Behaviour {
public:
    struct JointData {
        rv::Handle<rv::GameObject> Target;    // the joint whose pose is copied
        rv::Handle<rv::GameObject> ReTarget;  // the joint put there
    };
    std::vector<JointData> bodyParts;

    void Start() override;
    const char* TypeName() const override { return "RagDollDataCopier"; }
};

}  // namespace game
