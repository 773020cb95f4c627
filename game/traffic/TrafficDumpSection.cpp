// The traffic side's part of the dump's "game" section.
#include "game/traffic/TrafficDumpSection.h"

#include "engine/core/GameObject.h"
#include "game/core/RunState.h"
#include "game/traffic/HWY_GameplayHandler.h"
#include "game/traffic/HWY_Pool.h"
#include "game/traffic/HWY_TrafficPooling.h"
#include "game/traffic/TrafficCarBase.h"
#include "kits/vehicle/CarController.h"

namespace game {

namespace {
// Builds one JSON snapshot of the run from live state: the handler, the current run, the player's
// car and both kinds of traffic pool. The small helpers turn a position into an array and append a
// pool's cars to a list the caller owns. Each lookup that can come back null has a fallback of
// false, zero or null, so the same keys are written before a player exists.
nlohmann::json Vec(const glm::vec3& v) { return {v.x, v.y, v.z}; }

// Appends to out, so the order of the calls is the order in the dump. Entries whose car is gone
// are skipped, while a hidden car is still listed with "active" false.
void AddPool(const TrafficPoolBase* pool, nlohmann::json& out) {
    for (const auto& h : pool->_trafficCars) {
        const TrafficCarBase* car = h.Get();
        if (!car) continue;
        out.push_back({{"name", car->gameObject()->name()},
                       {"active", car->gameObject()->activeInHierarchy()},
                       {"position", Vec(car->transform()->position())},
                       {"immobilized", car->immobilized}});
    }
}
}  // namespace

nlohmann::json TrafficDumpSection() {
    nlohmann::json g = nlohmann::json::object();
    HWY_GameplayHandler* h = HWY_GameplayHandler::Instance();
    g["gameStarted"] = h && h->gameStarted;
    g["reviveChances"] = RunState::current.reviveChances;
    // The speed comes from the vehicle kit's own handle and the player from the handler's, so one
    // can be missing while the other is set.
    const rv::vehicle::CarController* car = rv::vehicle::CarController::playerVehicle.Get();
    g["speedKmh"] = car ? car->absoluteSpeed() : 0.0f;
    rv::GameObject* player = h ? h->newPlayerVehicle.Get() : nullptr;
    if (player)
        g["player"] = {{"path", player->Path()},
                       {"name", player->name()},
                       {"position", Vec(player->transform()->position())}};
    else g["player"] = nullptr;
    // Starts as an array so that a scene without cars gives [] and not null.
    nlohmann::json traffic = nlohmann::json::array();
    // One-way pools first (the two-way object carries both kinds), each in pool order.
    for (auto* p : rv::GameObject::FindObjectsOfType<HWY_TrafficPooling>(true)) AddPool(p, traffic);
    for (auto* p : rv::GameObject::FindObjectsOfType<HWY_Pool>(true)) AddPool(p, traffic);
    g["traffic"] = std::move(traffic);
    return g;
}

}  // namespace game
