// Sets an object's active flag a while after this component is enabled (the loading
// overlay's self-hide). Does nothing in the scene "MainMenu".
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class SetMeFalse : public rv::Behaviour {
public:
    float timeToFalse = 1;                // s of real time (the pause time scale must not hold it up)
    rv::Handle<rv::GameObject> targetGO;  // default: this object
    bool statusSet = false;
    bool hideAds = false;  // also drop a pending interstitial (when an ad manager exists)

    void Apply();

    void OnEnable() override;
    void OnDisable() override;
    const rv::MethodTable& Methods() const override;
    const char* TypeName() const override { return "SetMeFalse"; }

private:
    rv::Routine Delayed();
    rv::RoutineId routine_{};
    bool act_ = false;
};

}  // namespace game
