// Names of the menus' single-shot effects, as the sound player's entries are named.
#pragma once

namespace game {

struct SingleShotSounds {
    static constexpr const char* Click = "Click";
    static constexpr const char* Tunning = "Tunning";
    static constexpr const char* Crash = "Crash";
    static constexpr const char* EngineStart = "EngineStart";
    static constexpr const char* Horn = "Horn";
};

}  // namespace game
