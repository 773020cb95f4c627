// The two-way pool's oncoming car set.
#include "game/traffic/HWY_Pool.h"

#include "engine/core/GameObject.h"
#include "game/traffic/HWY_PlayerHandler.h"
#include "game/traffic/HWY_TrafficCarTwoController.h"

namespace game {

void HWY_Pool::OnDestroy() { Unregister(this); }

// A car at z 100 is due once the player is beyond 115, not at 115 itself.
bool HWY_Pool::NeedsRecycle(float playerZ, float carZ) const { return playerZ > carZ + 15.0f; }

float HWY_Pool::RealignHeight(const TrafficCarBase& car) const { return car.lastYPosition; }

TrafficCarBase* HWY_Pool::ControllerOf(rv::GameObject* car) const {
    return car->GetComponent<HWY_TrafficCarTwoController>();
}

const rv::MethodTable& HWY_Pool::Methods() const {
    static const rv::MethodTable table{
        {"GameplayHandler_OnPlayerSpawned", [](rv::Component& c, const rv::MessageArg&) {
             // By name there is no handler argument: start for the scene's player.
             auto& self = static_cast<HWY_Pool&>(c);
             if (auto* h = HWY_PlayerHandler::Instance()) self.GameplayHandler_OnPlayerSpawned(h);
         }}};
    return table;
}

}  // namespace game
