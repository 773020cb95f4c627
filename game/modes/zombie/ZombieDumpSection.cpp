// Reads whatever zombies the current scene holds; an empty list outside the zombie scene.
#include "game/modes/zombie/ZombieDumpSection.h"

#include "engine/core/GameObject.h"
#include "engine/core/StateDump.h"
#include "engine/core/Transform.h"
#include "game/modes/zombie/NormalZombieController.h"
#include "game/modes/zombie/SmartZombieController.h"
#include "game/modes/zombie/ZombieRunStats.h"
#include "game/scenes/GameStateSection.h"

namespace game {

namespace {
// Builds the JSON picture of the zombies in the scene for the state dump. Make walks the live
// controllers of both kinds and adds the run's counters, and Install hooks it into the "game"
// section behind the general game state.
nlohmann::json Vec(const glm::vec3& v) { return nlohmann::json::array({v.x, v.y, v.z}); }
}  // namespace

nlohmann::json ZombieDumpSection::Make() {
    // Starts as an explicit array so that a scene without zombies gives an empty list, where a
    // default json value would give null.
    nlohmann::json live = nlohmann::json::array();
    for (NormalZombieController* z : rv::GameObject::FindObjectsOfType<NormalZombieController>())
        live.push_back({{"kind", "walking"},
                        {"state", ZombieStateName(z->PresentState)},
                        {"position", Vec(z->transform()->position())},
                        {"path", z->gameObject()->Path()}});
    // Roadside zombies follow the walking ones in the same list; "kind" tells them apart, since
    // their state words differ.
    for (SmartZombieController* z : rv::GameObject::FindObjectsOfType<SmartZombieController>())
        live.push_back({{"kind", "roadside"},
                        {"state", z->running() ? "running" : "idle"},
                        {"position", Vec(z->transform()->position())},
                        {"path", z->gameObject()->Path()}});
    return {{"live", std::move(live)}, {"hits", ZombieRunStats::hits}, {"splats", ZombieRunStats::splats}};
}

void ZombieDumpSection::Install() {
    // The lambda builds both parts on every call, so a dump shows the values of that moment and
    // not those at installation.
    rv::StateDump::SetSection("game", [] {
        nlohmann::json g = GameStateSection::Make();
        g["zombies"] = Make();
        return g;
    });
}

}  // namespace game
