// The flicker is two sines of the game clock, so a seeded run draws the same flames and a
// paused run holds them still.
#include "game/driving/BoostFlames.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/GamePrefs.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/ChaseCamera.h"

namespace game {

void BoostFlames::Start() {
    vr_ = GamePrefs::VrMode();
    shown_ = true;  // so the first Show hides them whatever the scene left
    Show(false);
}

void BoostFlames::LateUpdate() {
    const auto* car = gameObject()->GetComponent<rv::vehicle::CarController>();
    const auto* chase = rv::vehicle::ChaseCamera::current.Get();
    const bool chaseView = chase && chase->gameObject()->activeInHierarchy();
    const bool on = !vr_ && chaseView && car && car->boosting();
    if (on != shown_) Show(on);
    if (!on) return;
    if (rv::GameObject* g = flames.Get()) {
        const auto t = static_cast<float>(rv::Time::GameTime());
        const float k = 1.0f + flickerShare * std::sin(t * 47.0f) * std::sin(t * 29.0f + 1.3f);
        g->transform()->SetLocalScale({1.0f, 1.0f, k});
    }
}

void BoostFlames::Show(bool on) {
    shown_ = on;
    if (rv::GameObject* g = flames.Get()) g->SetActive(on);
}

void BoostFlames::Describe(nlohmann::json& out) const { out["flamesShown"] = shown_; }

}  // namespace game
