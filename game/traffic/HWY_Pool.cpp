// The two-way pool's oncoming car set.
#include "game/traffic/HWY_Pool.h"

#include "engine/core/GameObject.h"
#include "game/traffic/HWY_PlayerHandler.h"
#include "game/traffic/HWY_TrafficCarTwoController.h"

HWY_Pool* HWY_Pool::instance() {
    if (cached_ && cachedLife_ && *cachedLife_ && cached_->gameObject()->activeInHierarchy()) return cached_;
    cached_ = rv::GameObject::FindObjectOfType<HWY_Pool>();
    cachedLife_ = cached_ ? cached_->Life() : nullptr;
    return cached_;
}

void HWY_Pool::OnDestroy() {
    if (cached_ == this) cached_ = nullptr, cachedLife_ = nullptr;
}

bool HWY_Pool::NeedsRecycle(float playerZ, float carZ) const { return playerZ > carZ + 15.0f; }

float HWY_Pool::RealignHeight(const HWY_TrafficCarBase& car) const { return car.lastYPosition; }

HWY_TrafficCarBase* HWY_Pool::ControllerOf(rv::GameObject* car) const { return car->GetComponent<HWY_TrafficCarTwoController>(); }

const rv::MethodTable& HWY_Pool::Methods() const {
    static const rv::MethodTable table{
        {"GameplayHandler_OnPlayerSpawned", [](rv::Component& c, const rv::MessageArg&) {
             // By name there is no handler argument: start for the scene's player.
             auto& self = static_cast<HWY_Pool&>(c);
             if (auto* h = HWY_PlayerHandler::Instance()) self.GameplayHandler_OnPlayerSpawned(h);
         }}};
    return table;
}
