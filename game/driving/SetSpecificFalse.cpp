// Timed show/hide of another object, cancelled when this component is disabled. The wait
// is in real time: the messages it closes are shown at the run end (time scale 0) and over
// the pause panel (1e-5), where a game-time wait would keep them up for good.
#include "game/driving/SetSpecificFalse.h"

#include "engine/core/GameObject.h"

namespace game {

void SetSpecificFalse::OnEnable() {
    if (!actOnEnable) return;
    if (routine_) StopCoroutine(routine_);
    routine_ = StartCoroutine(Delayed());
}

rv::Routine SetSpecificFalse::Delayed() {
    co_await rv::WaitForSecondsRealtime{FalseTimeEnable};
    routine_ = {};
    if (targetGO) targetGO->SetActive(statusEnable);
}

void SetSpecificFalse::OnDisable() {
    if (actOnDisable && targetGO) targetGO->SetActive(statusDisable);
    if (routine_) StopCoroutine(routine_);
    routine_ = {};
}

void SetSpecificFalse::HideTarget() {
    if (targetGO) targetGO->SetActive(false);
}

const rv::MethodTable& SetSpecificFalse::Methods() const {
    static const rv::MethodTable table(rv::Behaviour::Methods(), {RV_METHOD(SetSpecificFalse, HideTarget)});
    return table;
}

}  // namespace game
