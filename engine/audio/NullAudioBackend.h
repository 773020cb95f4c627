// The back end with no device: remembers which voices play and with what settings, so
// headless runs and tests can look at what would be heard.
#pragma once
#include <map>

#include "engine/audio/AudioBackend.h"

namespace rv {

class NullAudioBackend : public AudioBackend {
public:
    struct VoiceState {
        std::shared_ptr<AudioClip> clip;
        float offset = 0;  // where it started, s
        VoiceParams params;
    };
    const char* Name() const override { return "null"; }
    bool Audible() const override { return false; }
    int Start(const std::shared_ptr<AudioClip>& clip, float offset, const VoiceParams& params) override;
    void Update(int voice, const VoiceParams& params) override;
    void Stop(int voice) override;
    int MaxVoices() const override { return 256; }

    const std::map<int, VoiceState>& voices() const { return voices_; }

private:
    std::map<int, VoiceState> voices_;
    int next_ = 0;
};

}  // namespace rv
