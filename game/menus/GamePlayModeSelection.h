// The play set-up of the menus (phone screen or VR, gamepad). For now it carries the
// process-wide flag the driving input reads: a gamepad drives the VR run.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

class GamePlayModeSelection : public rv::Behaviour {
public:
    inline static bool gamePadConnectBool = false;  // VR play uses a gamepad (not saved)

    // The executable's switches handed down to the game: "--gamepad" chooses the gamepad
    // for VR play, as the play set-up's gamepad button does (scripted runs, demos).
    static void ApplyCommandLine(const std::vector<std::string>& switches);

    const char* TypeName() const override { return "GamePlayModeSelection"; }
};
