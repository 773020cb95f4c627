// A sound emitter on a scene object: one main clip (Play/Stop/Pause, optional loop) plus any
// number of fire-and-forget one-shots (PlayOneShot). Play state is kept here in game time
// (playback advances by the scaled frame time times the pitch), so game logic sees the same
// isPlaying() with a sound device or without one. The AudioSystem advances it each frame and
// hands the audible voices to the back end.
#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace rv {

enum class AudioRolloffMode {
    // Full volume inside minDistance, then minDistance / distance out to maxDistance; past
    // maxDistance it fades on to silence at twice maxDistance.
    Logarithmic,
    // Full volume inside minDistance, falling in a straight line to silence at maxDistance.
    Linear,
};

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;  // the main clip for Play()
    float volume = 1.0f;              // 0..1
    float pitch = 1.0f;               // playback speed, 0..3 (0 holds the sound still)
    bool loop = false;                // main clip only; one-shots never loop
    bool mute = false;                // keeps playing, silently
    bool playOnAwake = true;          // play the clip each time the source is enabled
    float spatialBlend = 0.0f;        // 0 = 2D (no distance, centred), 1 = positional
    float minDistance = 1.0f;         // metres: full volume inside
    float maxDistance = 500.0f;       // metres: see AudioRolloffMode
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    int priority = 128;                // 0 most important .. 256 least; decides who is heard
                                       // when more voices play than the mixer allows
    bool ignoreListenerPause = false;  // keep playing while AudioListener::pause is set

    // Plays `clip` from time() (0 after a stop); restarts it if it is playing. A source that
    // is not active and enabled logs a warning and does not play (as disabled sources can't).
    void Play();
    // Plays `shot` once at volume * volumeScale, alongside whatever else plays.
    void PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale = 1.0f);
    void Stop();   // main clip and one-shots; time() back to 0
    void Pause();  // main clip and one-shots hold; isPlaying() is false until UnPause()
    void UnPause();
    // True while the main clip or a one-shot plays (and the source is not paused).
    bool isPlaying() const;
    // Play position of the main clip, seconds; setting it outside the clip clamps it.
    float time() const;
    void SetTime(float seconds);

    // Distance factor 0..1 of a positional source at `distance` metres.
    static float DistanceGain(AudioRolloffMode mode, float minDistance, float maxDistance, float distance);
    // The gain this source is mixed at now (volume, mute, spatial blend against the current
    // listener, master volume), 0..1; what the back end receives.
    float EffectiveGain() const;

    ~AudioSource() override;
    void OnEnable() override;
    void OnDisable() override;
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "AudioSource"; }

    // Engine side (AudioSystem) -------------------------------------------------------
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        float position = 0;     // seconds into the clip
        float volumeScale = 1;  // one-shots: the volume scale given
        bool oneShot = false;
        bool fresh = true;    // started this frame: does not advance until the next
        int backendId = -1;   // the back end's voice while audible, else -1
        uint64_t serial = 0;  // order of starting, newest largest
    };
    // Every enabled source, in the order they were enabled.
    static const std::vector<AudioSource*>& Enabled();
    // Advances play positions by `dt` seconds of game time; ended voices are removed and
    // their back-end voices listed in `ended`.
    void Advance(float dt, std::vector<int>& ended);
    std::vector<Voice*> Voices();
    bool paused() const { return paused_; }
    // Back-end voices whose logical voice was stopped, restarted or destroyed; the system
    // ends them and clears the list.
    static std::vector<int>& ReleasedVoices();

private:
    void Release(Voice& v);
    Voice main_;
    bool mainPlaying_ = false;
    float mainTime_ = 0;  // time() while the main clip is stopped
    std::vector<Voice> shots_;
    bool paused_ = false;
};

}  // namespace rv
