// Timed self-hide for overlays of the driving scenes (never in the menu scene). The wait is
// in real time: the loading overlay is shown with the pause panel, whose time scale of 1e-5
// would otherwise keep it up for days.
#include "game/driving/SetMeFalse.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace game {

void SetMeFalse::OnEnable() {
    act_ = rv::SceneManager::GetActiveScene().name != "MainMenu";
    if (!act_) return;
    if (routine_) StopCoroutine(routine_);
    routine_ = StartCoroutine(Delayed());
}

rv::Routine SetMeFalse::Delayed() {
    co_await rv::WaitForSecondsRealtime{timeToFalse};
    routine_ = {};
    Apply();
}

void SetMeFalse::OnDisable() {
    if (routine_) StopCoroutine(routine_);
    routine_ = {};
}

void SetMeFalse::Apply() {
    if (!act_) return;
    rv::GameObject* target = targetGO ? targetGO.Get() : gameObject();
    // With no ad manager in the game there is no pending interstitial to drop (hideAds).
    target->SetActive(statusSet);
}

const rv::MethodTable& SetMeFalse::Methods() const {
    static const rv::MethodTable table(rv::Behaviour::Methods(), {RV_METHOD(SetMeFalse, Apply)});
    return table;
}

}  // namespace game
