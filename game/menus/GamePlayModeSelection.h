// The play set-up of the menus (phone screen or VR, gamepad). For now it carries the
// process-wide flag the driving input reads: a gamepad drives the VR run.
#pragma once
#include "engine/core/Behaviour.h"

class GamePlayModeSelection : public rv::Behaviour {
public:
    inline static bool gamePadConnectBool = false;

    const char* TypeName() const override { return "GamePlayModeSelection"; }
};
