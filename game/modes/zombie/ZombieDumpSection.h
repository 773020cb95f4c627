// The zombie keys of the runner's dump "game" section: "zombies": {"live": [{"kind"
// ("walking" | "roadside"), "state" (walk, dead, none | idle, running), "position",
// "path"}], "hits"}. Live means active in the scene.
#pragma once
#include <nlohmann/json.hpp>

namespace game {

class ZombieDumpSection {
public:
    static nlohmann::json Make();
    // Registers "game" as the location's section with "zombies" added.
    static void Install();
};

}  // namespace game
