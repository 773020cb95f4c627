// A road piece's trigger: the player passing it advances the endless road and resets the
// piece's coins for their next pass.
#include "game/driving/TriggerEnterCar.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/GameTags.h"
#include "game/driving/CoinsMovment.h"
#include "game/driving/DrivingRig.h"

namespace game {

void TriggerEnterCar::OnTriggerEnter(rv::Collider* other) {
    if (!other) return;
    if (!other->transform()->root()->gameObject()->CompareTag(GameTags::Player)) return;
    DrivingRig::AdvanceRoad();
    ResetCoins();
}

void TriggerEnterCar::ResetCoins() {
    for (auto& go : coinMove) {
        if (!go) continue;
        if (auto* coin = go->GetComponent<CoinsMovment>()) coin->CoinReset();
        else go->SetActive(true);
    }
}

const rv::MethodTable& TriggerEnterCar::Methods() const {
    static const rv::MethodTable table(rv::Behaviour::Methods(), {RV_METHOD(TriggerEnterCar, ResetCoins)});
    return table;
}

}  // namespace game
