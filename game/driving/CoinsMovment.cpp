// Coin flight toward the magnet's target and reset to its place on the road piece.
#include "game/driving/CoinsMovment.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void CoinsMovment::Start() {
    tempPos = transform()->localPosition();
    started_ = true;
}

void CoinsMovment::StartMove(rv::GameObject* target) {
    if (!target) return;
    target_ = target;
    moving_ = true;
}

void CoinsMovment::Update() {
    if (!moving_) return;
    rv::GameObject* target = target_.Get();
    if (!target) {
        moving_ = false;
        return;
    }
    const float t = std::clamp(speed * rv::Time::SmoothDeltaTime(), 0.0f, 1.0f);
    const glm::vec3 from = transform()->position(), to = target->transform()->position();
    transform()->SetPosition(from + (to - from) * t);
    // The flight ends after the frame that brought it close; the pickup is the car's trigger.
    if (glm::distance(transform()->position(), to) < stopDistance) moving_ = false;
}

void CoinsMovment::CoinReset() {
    moving_ = false;
    target_ = nullptr;
    gameObject()->SetActive(true);
    // A coin reset before it started has not saved its place yet: its place is where it is.
    if (started_) transform()->SetLocalPosition(tempPos);
}

const rv::MethodTable& CoinsMovment::Methods() const {
    static const rv::MethodTable table(rv::Behaviour::Methods(), {RV_METHOD(CoinsMovment, CoinReset)});
    return table;
}

}  // namespace game
