// The play set-up's process-wide flag and the command-line switch that sets it.
#include "game/menus/GamePlayModeSelection.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/GamePrefs.h"

void GamePlayModeSelection::ApplyCommandLine(const std::vector<std::string>& switches) {
    if (std::find(switches.begin(), switches.end(), "--gamepad") == switches.end()) return;
    gamePadConnectBool = true;
    rv::Log::Info("Play set-up: gamepad chosen for VR play (--gamepad)");
}

void GamePlayModeSelection::FirstPhoneRunCamera() {
    GamePrefs::ChooseFirstRunCamera();
}
