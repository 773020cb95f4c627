// The dump's "game.menus": where the player is in the menus, the modal flags, the UI
// language, and the run being chosen (mode, car, location, play choice, the scene to load).
// Installed by the menu scene; stays for the rest of the run.
#pragma once
#include <nlohmann/json.hpp>

namespace game {

class MenuStateSection {
public:
    static void Install();
    // {"currentMenu","previousMenu","IsPopupShow","isLevelLoading","language"}
    static nlohmann::json Make();
};

}  // namespace game
