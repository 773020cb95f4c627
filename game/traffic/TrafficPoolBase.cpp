// Traffic recycling. Cars are made once when the pool starts; afterwards they are only
// moved and re-activated, never created or destroyed.
#include "game/traffic/TrafficPoolBase.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/traffic/HWY_BoundsExtension.h"
#include "game/traffic/HWY_GameplayHandler.h"
#include "game/traffic/HWY_PlayerHandler.h"
#include "game/traffic/TrafficCarBase.h"

namespace game {

namespace {
// Starting a pool stores the player and fills the list with hidden copies of the templates. From
// then on Update compares each car's z with the player's, and Realign moves the cars that are due,
// sends them the pool's message and hides those that clip. The derived pool's virtual methods
// decide when a car is due, its height, whether its rotation is reset, which message it gets and
// which controller counts. Without a player nothing moves.
constexpr float kPassedBy = 15.0f;  // units the player must be past a car to recycle it
constexpr int kAheadMin = 150;      // realign distance ahead of the player, units
constexpr int kAheadEnd = 300;      // exclusive
}  // namespace

void TrafficPoolBase::GameplayHandler_OnPlayerSpawned(HWY_PlayerHandler* handler) {
    if (!handler) {
        rv::Log::Warn("{}: started without a player", name());
        return;
    }
    StartFor(handler->gameObject());
}

// A later call changes the player that the cars follow, but creates no second set.
void TrafficPoolBase::StartFor(rv::GameObject* player) {
    if (!player) return;
    playerVehicle = player;
    CreateTraffic();
}

void TrafficPoolBase::CreateTraffic() {
    // Set before the loop, so a pool whose templates were refused is not filled by a later start
    // either.
    if (created_) return;
    created_ = true;
    for (const TrafficCars& entry : trafficCars) {
        if (!entry.trafficCar) {
            rv::Log::Warn("{}: a traffic entry has no car template", name());
            continue;
        }
        // A copy without a controller stays behind as a hidden child and is left out of the list,
        // so Update does not see it.
        for (int i = 0; i < entry.frequence; ++i) {
            rv::GameObject* car = rv::GameObject::Instantiate(entry.trafficCar, transform());
            if (!car) continue;
            TrafficCarBase* ctrl = ControllerOf(car);
            if (!ctrl) {
                rv::Log::Warn("{}: template '{}' has no traffic car controller", name(), car->name());
                car->SetActive(false);
                continue;
            }
            _trafficCars.push_back(ctrl);
            car->SetActive(false);
        }
    }
}

// The test gets z values and not the active state, so a car hidden after a clip waits at its place
// until it is due again.
void TrafficPoolBase::Update() {
    rv::GameObject* player = playerVehicle.Get();
    if (!player) return;
    const float pz = player->transform()->position().z;
    // By index: a realign may not change the list, but read it afresh each step anyway.
    for (size_t i = 0; i < _trafficCars.size(); ++i) {
        TrafficCarBase* car = _trafficCars[i].Get();
        if (!car) continue;
        if (NeedsRecycle(pz, car->transform()->position().z)) Realign(*car);
    }
}

void TrafficPoolBase::Realign(TrafficCarBase& car) {
    rv::GameObject* go = car.gameObject();
    rv::GameObject* player = playerVehicle.Get();
    if (!player) return;
    // A new or clipped car is inactive here; the clip test at the end may hide it again.
    if (!go->activeSelf()) go->SetActive(true);
    // The car's own x is kept when there are no lanes or the chosen marker is gone.
    float x = go->transform()->position().x;
    if (!lines.empty()) {
        const int lane = rv::Random::Range(0, static_cast<int>(lines.size()));
        if (rv::GameObject* marker = lines[static_cast<size_t>(lane)].Get())
            x = marker->transform()->position().x;
    } else {
        rv::Log::Warn("{}: no lane markers; the car keeps its lane", name());
    }
    // With the player at z 1000 the car lands at a whole number of units ahead, 1150 to 1299.
    const float z =
        player->transform()->position().z + static_cast<float>(rv::Random::Range(kAheadMin, kAheadEnd));
    const glm::vec3 pos(x, RealignHeight(car), z);
    if (ResetsRotation()) go->transform()->SetPositionAndRotation(pos, glm::quat(1, 0, 0, 0));
    else go->transform()->SetPosition(pos);
    // The body gets the same pose as the transform, so the two agree.
    if (rv::Rigidbody* rb = car.rigid.Get()) {
        rb->SetPosition(pos);
        if (ResetsRotation()) rb->SetRotation(glm::quat(1, 0, 0, 0));
    }
    go->SendMessage(RealignMessage(), {}, rv::SendMessageOptions::DontRequireReceiver);
    if (Clips(car)) go->SetActive(false);
}

// Runs after the move, so the volume is tested at the new place. A car without a volume counts as
// clear, and hidden cars block nothing.
bool TrafficPoolBase::Clips(const TrafficCarBase& car) const {
    const rv::BoxCollider* b = car.triggerCollider.Get();
    if (!b) return false;
    const rv::Bounds bb = b->bounds();
    for (const auto& h : _trafficCars) {
        const TrafficCarBase* other = h.Get();
        if (!other || other == &car || !other->gameObject()->activeInHierarchy()) continue;
        if (b->transform()->IsChildOf(other->transform())) continue;
        const rv::BoxCollider* t = other->triggerCollider.Get();
        if (!t) continue;
        if (HWY_BoundsExtension::ContainBounds(b->transform(), bb, t->bounds())) return true;
    }
    return false;
}

// The cars, the player and created_ are kept, so a pool enabled again carries on with the same
// set.
void TrafficPoolBase::OnDisable() { HWY_GameplayHandler::OnPlayerSpawned.Unsubscribe(this); }

void TrafficPoolBase::Describe(nlohmann::json& out) const {
    out["started"] = started();
    out["cars"] = _trafficCars.size();
}

}  // namespace game
