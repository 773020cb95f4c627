// Where the player is in the menus: the current panel and the one the coin store or the
// privacy panel was opened from. Process-wide, so it survives scene loads.
#pragma once
#include "game/menus/MenuStates.h"

namespace game {

class Menus {
public:
    inline static int currentMenu = MenuStates::MainMenu;   // a MenuStates value
    inline static int previousMenu = MenuStates::MainMenu;  // a MenuStates value
    static void Set(int current, int previous) { currentMenu = current, previousMenu = previous; }
};

}  // namespace game
