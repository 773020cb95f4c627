// The game's two music loops, composed note by note and rendered with the Instruments:
// a relaxed menu tune and a driving gameplay track. Both are stereo seamless loops (notes
// that ring past the end carry on into the start).
#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"

namespace game {

class MusicLoops {
public:
    // C major, 100 BPM, 4 bars (9.6 s): pad, bass, plucked melody, light drums.
    static std::shared_ptr<rv::AudioClip> MainMenu(int sampleRate);
    // A minor, 140 BPM, 8 bars (13.7 s): four-to-the-floor drums, driving bass, arpeggio, lead hook.
    static std::shared_ptr<rv::AudioClip> GamePlay(int sampleRate);
};

}  // namespace game
