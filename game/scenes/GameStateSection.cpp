// The dump's "game" section. Every reading tolerates a missing manager or car, so a dump
// made in any scene (or between scenes) is still well formed.
#include "game/scenes/GameStateSection.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/StateDump.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/ads/AdsDumpSection.h"
#include "game/catalog/PlayerCars.h"
#include "game/core/RunState.h"
#include "game/driving/GamePlayManager.h"
#include "game/progress/ProgressDump.h"
#include "game/scenes/LocationTraffic.h"
#include "game/traffic/HWY_GameplayHandler.h"
#include "kits/vehicle/CarController.h"

namespace game {

namespace {
// Written as a plain [x, y, z] array.
nlohmann::json Vec(const glm::vec3& v) { return nlohmann::json::array({v.x, v.y, v.z}); }
}  // namespace

void GameStateSection::Install() {
    rv::StateDump::SetSection("game", [] { return Make(); });
}

nlohmann::json GameStateSection::Make() {
    nlohmann::json g;
    g["totalCoins"] = GamePlayManager::totalCoins;
    g["isPaused"] = GamePlayManager::isPaused;
    g["isFinished"] = GamePlayManager::isFinished;
    g["gameStarted"] = LocationTraffic::GameStarted();
    g["reviveChances"] = RunState::current.reviveChances;
    auto* car = rv::vehicle::CarController::playerVehicle.Get();
    g["speedKmh"] = car ? car->speed() : 0.0f;
    if (car) {
        rv::GameObject* go = car->gameObject();
        g["player"] = {
            {"path", go->Path()}, {"name", go->name()}, {"position", Vec(go->transform()->position())}};
        // Which garage car this is and how it looks: the one bought should be the one driven.
        if (HWY_GameplayHandler* h = HWY_GameplayHandler::Instance(); h && h->playerCarIndex >= 0) {
            const PlayerCarLook look = PlayerCars::Look(h->playerCarIndex);
            g["player"]["car"] = h->playerCarIndex;
            g["player"]["body"] = content::CarMeshes::PlayerBodyName(look.body);
            g["player"]["paint"] = fmt::format("#{:06X}", look.paint);
            g["player"]["rim"] = look.rim;
            // The wheel mesh the road car is drawn with, as built.
            const rv::Transform* wheel = go->transform()->Find("Wheel_FL");
            const auto* r = wheel ? wheel->gameObject()->GetComponent<rv::MeshRenderer>() : nullptr;
            g["player"]["wheelMesh"] = r && r->mesh ? nlohmann::json(r->mesh->name) : nlohmann::json(nullptr);
        }
    } else {
        g["player"] = nullptr;
    }
    nlohmann::json traffic = nlohmann::json::array();
    for (const auto& t : LocationTraffic::TrafficCars())
        traffic.push_back({{"name", t.name},
                           {"active", t.active},
                           {"position", Vec(t.position)},
                           {"immobilized", t.immobilized}});
    g["traffic"] = std::move(traffic);
    g["ads"] = AdsDumpSection();
    g["progress"] = ProgressDump::Make();
    return g;
}

}  // namespace game
