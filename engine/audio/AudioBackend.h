// The interface between the AudioSystem and a sound device. The system decides what is
// heard (play state, gains, the voice cap); a back end only renders voices it is told about.
// Twins: OpenALBackend (a real device) and NullAudioBackend (no device; remembers voices).
#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace rv {

struct VoiceParams {
    float gain = 1;   // 0..1, everything folded in (volume, distance, master)
    float pitch = 1;  // > 0
    bool loop = false;
    bool paused = false;
    glm::vec3 position{0};  // listener space (x right, y up, z forward), metres; 0 = centred
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* Name() const = 0;
    // True when the mix reaches a device (or the wave writer).
    virtual bool Audible() const = 0;
    // Starts `clip` at `offset` seconds; returns a voice id >= 0, or -1 when no voice is free.
    virtual int Start(const std::shared_ptr<AudioClip>& clip, float offset, const VoiceParams& params) = 0;
    virtual void Update(int voice, const VoiceParams& params) = 0;
    virtual void Stop(int voice) = 0;
    // Called once per frame after all updates.
    virtual void EndFrame() {}
    // Voices the device can play at once.
    virtual int MaxVoices() const = 0;
    // Asked about once a second: false when the device went away (unplugged, the sound
    // server stopped), or when another device became the system's default since this one
    // opened; the system then reopens the default device.
    virtual bool StillCurrent() { return true; }
    // The app went to the background (true) or came back (false). A device that can stop
    // mixing altogether does so and says true; the system pauses every voice either way.
    virtual bool PauseDevice(bool paused) {
        (void)paused;
        return false;
    }
    // The system is short of memory: let go of what can be made again (the device's copies
    // of sounds no voice is playing; they are handed over again when next played).
    virtual void Trim() {}
};

}  // namespace rv
