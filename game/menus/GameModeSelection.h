// The mode selection of the menus. For now it carries the process-wide flags the gameplay
// scenes read: whether the chosen run is the zombie mode or the parking puzzle.
#pragma once
#include "engine/core/Behaviour.h"

class GameModeSelection : public rv::Behaviour {
public:
    inline static bool zombieBool = false;  // the zombie card was chosen
    inline static bool ParkingJam = false;  // the parking-puzzle card was chosen

    const char* TypeName() const override { return "GameModeSelection"; }
};
