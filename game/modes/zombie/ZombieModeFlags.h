// The mode flags of a zombie run, for as long as its scene lives: the zombie flag and
// "GameMode" 5 are set when the scene is built (as the zombie card sets them) and put back
// when the scene goes, so a highway run started after it (a plain PLAY from the menu) is not
// a zombie run in disguise. A retry builds the scene again and sets them again.
#pragma once
#include "engine/core/Behaviour.h"

namespace game {

class ZombieModeFlags : public rv::Behaviour {
public:
    int previousGameMode = 0;  // "GameMode" before the scene set 5

    // Sets the flags and returns the "GameMode" they replaced.
    static int Set();
    void OnDestroy() override;
    const char* TypeName() const override { return "ZombieModeFlags"; }
};

}  // namespace game
