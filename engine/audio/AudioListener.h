// The ears of the scene, normally on the camera. Positional sources are heard relative to
// the first enabled listener; with none, the listener sits at the world origin.
// The statics are the game-wide master controls.
#pragma once
#include "engine/core/Component.h"

namespace rv {

class AudioListener : public Component {
public:
    // Master volume 0..1 applied to every source (values outside are clamped when mixed).
    inline static float volume = 1.0f;
    // True pauses every source (their play positions stand still) until cleared.
    inline static bool pause = false;

    // The listener positional sound is heard from, or null.
    static AudioListener* Current();

    ~AudioListener() override;
    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "AudioListener"; }
};

}  // namespace rv
