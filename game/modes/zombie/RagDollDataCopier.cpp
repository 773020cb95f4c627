// World pose, so the two skeletons need not share a parent; a pair with a missing joint
// is skipped.
#include "game/modes/zombie/RagDollDataCopier.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void RagDollDataCopier::Start() {
    for (const JointData& j : bodyParts) {
        rv::GameObject* from = j.Target.Get();
        rv::GameObject* to = j.ReTarget.Get();
        if (from && to)
            to->transform()->SetPositionAndRotation(from->transform()->position(),
                                                    from->transform()->rotation());
    }
}

}  // namespace game
