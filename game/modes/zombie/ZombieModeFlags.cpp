// Put back only what this scene changed: a "GameMode" written since (by a menu card) stays.
#include "game/modes/zombie/ZombieModeFlags.h"

#include "game/core/GameKeys.h"
#include "game/core/GameMode.h"
#include "game/core/GamePrefs.h"
#include "game/menus/GameModeSelection.h"

namespace game {

int ZombieModeFlags::Set() {
    const int previous = GamePrefs::GetInt(GameKeys::GameMode);
    GameModeSelection::zombieBool = true;
    GameModeSelection::ParkingJam = false;
    GamePrefs::SetInt(GameKeys::GameMode, static_cast<int>(GameMode::Zombie));
    return previous;
}

void ZombieModeFlags::OnDestroy() {
    GameModeSelection::zombieBool = false;
    if (GamePrefs::GetInt(GameKeys::GameMode) == static_cast<int>(GameMode::Zombie) &&
        previousGameMode != static_cast<int>(GameMode::Zombie))
        GamePrefs::SetInt(GameKeys::GameMode, previousGameMode);
}

}  // namespace game
