// The lot's game flow: the start stage (level shown, no cars yet) and the win stage (win
// panel up), and the configuration asset the mode runs with.
#pragma once
#include <any>

#include "engine/core/Behaviour.h"

namespace rv::parking {

class ParkingGameFlow : public Behaviour {
public:
    bool StartStage = false;
    bool WinStage = false;
    std::any configuration;  // the mode's configuration asset

    // Sets the win stage and gives a short vibration.
    void FinishLevel();
    const char* TypeName() const override { return "ParkingGameFlow"; }
};

}  // namespace rv::parking
