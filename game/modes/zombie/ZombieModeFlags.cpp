// Put back only what this scene changed: a "GameMode" written since (by a menu card) stays.
#include "game/modes/zombie/ZombieModeFlags.h"

#include "engine/core/Settings.h"
#include "game/core/GameMode.h"
#include "game/menus/GameModeSelection.h"

int ZombieModeFlags::Set() {
    const int previous = rv::Settings::GetInt("GameMode");
    GameModeSelection::zombieBool = true;
    GameModeSelection::ParkingJam = false;
    rv::Settings::SetInt("GameMode", static_cast<int>(GameMode::Zombie));
    return previous;
}

void ZombieModeFlags::OnDestroy() {
    GameModeSelection::zombieBool = false;
    if (rv::Settings::GetInt("GameMode") == static_cast<int>(GameMode::Zombie) &&
        previousGameMode != static_cast<int>(GameMode::Zombie))
        rv::Settings::SetInt("GameMode", previousGameMode);
}
