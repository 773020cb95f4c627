// The one-way pool (and the two-way mode's same-way car set).
#include "game/traffic/HWY_TrafficPooling.h"

#include "engine/core/GameObject.h"
#include "game/traffic/HWY_PlayerHandler.h"
#include "game/traffic/HWY_TrafficCarController.h"

namespace game {

void HWY_TrafficPooling::OnDestroy() { Unregister(this); }

bool HWY_TrafficPooling::NeedsRecycle(float playerZ, float carZ) const {
    return playerZ > carZ + 15.0f || playerZ < carZ - 350.0f;
}

float HWY_TrafficPooling::RealignHeight(const TrafficCarBase& car) const {
    return car.transform()->position().y;
}

TrafficCarBase* HWY_TrafficPooling::ControllerOf(rv::GameObject* car) const {
    return car->GetComponent<HWY_TrafficCarController>();
}

const rv::MethodTable& HWY_TrafficPooling::Methods() const {
    static const rv::MethodTable table{
        {"GameplayHandler_OnPlayerSpawned", [](rv::Component& c, const rv::MessageArg&) {
             // By name there is no handler argument: start for the scene's player.
             auto& self = static_cast<HWY_TrafficPooling&>(c);
             if (auto* h = HWY_PlayerHandler::Instance()) self.GameplayHandler_OnPlayerSpawned(h);
         }}};
    return table;
}

}  // namespace game
