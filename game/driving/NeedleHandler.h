// Reference points of a driving scene: the dashboard needles and the follow targets of the
// rain and snow effects.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"

namespace game {

class NeedleHandler : public rv::Behaviour, public rv::SceneSingleton<NeedleHandler> {
public:
    // Set when created; null when none lives (registered only, no search).
    static NeedleHandler* Static() { return Cached(); }
    rv::Handle<rv::GameObject> kmpNeedleGO, rpmNeedleGO, snowRefPos, rainRefPos;

    void Awake() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "NeedleHandler"; }
};

}  // namespace game
