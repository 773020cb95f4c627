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
    // The very first phone run uses the chase view: while "firstTimeThirdPerson" is absent,
    // store it as 1 and "CameraStatus" = 1. The phone-play choice does this; until the menus
    // exist, launching the game straight into its first location stands in for that choice.
    static void FirstPhoneRunCamera();

    const char* TypeName() const override { return "GamePlayModeSelection"; }
};
