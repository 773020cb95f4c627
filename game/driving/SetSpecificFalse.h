// Sets an object's active flag a while after being enabled and/or at once when disabled.
// Disabling cancels a pending change.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class SetSpecificFalse : public rv::Behaviour {
public:
    bool actOnEnable = true;
    bool actOnDisable = false;
    bool statusEnable = false, statusDisable = false;
    float FalseTimeEnable = 2;  // s of real time
    rv::Handle<rv::GameObject> targetGO;

    void HideTarget();  // for animation events: hide targetGO at once

    void OnEnable() override;
    void OnDisable() override;
    const rv::MethodTable& Methods() const override;
    const char* TypeName() const override { return "SetSpecificFalse"; }

private:
    rv::Routine Delayed();
    rv::RoutineId routine_{};
};

}  // namespace game
