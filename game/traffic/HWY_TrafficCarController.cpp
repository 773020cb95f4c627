// The one-way pools' traffic car: the shared driving, its reset message and the shield
// mode's crash arrow.
#include "game/traffic/HWY_TrafficCarController.h"

#include "engine/core/GameObject.h"
#include "game/core/GamePrefs.h"

namespace game {

void HWY_TrafficCarController::OnReAligned() { ResetForTrip(); }

void HWY_TrafficCarController::OnCreated() {
    if (game_mode::IsShield(GamePrefs::GameMode()) && arrowCrash) arrowCrash->SetActive(true);
}

const rv::MethodTable& HWY_TrafficCarController::Methods() const {
    static const rv::MethodTable table{RV_METHOD(HWY_TrafficCarController, OnReAligned),
                                       RV_METHOD(HWY_TrafficCarController, SpeedUp)};
    return table;
}

}  // namespace game
