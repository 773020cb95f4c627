// Names of the music loops; a loop source is found by its object's name containing one.
#pragma once

namespace game {

struct LoopSounds {
    static constexpr const char* MainMenuMusic = "MainMenuMusic";
    static constexpr const char* GamePlayBgMusic = "GamePlayBgMusic";
};

}  // namespace game
