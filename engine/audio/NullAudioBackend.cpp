/*
 * Keeps a table of started voices and makes no sound; ids count up without reuse, so an Update or
 * Stop for a stopped voice does nothing.
 */
#include "engine/audio/NullAudioBackend.h"

namespace rv {

int NullAudioBackend::Start(const std::shared_ptr<AudioClip>& clip, float offset, const VoiceParams& params) {
    const int id = next_++;
    voices_[id] = VoiceState{clip, offset, params};
    return id;
}

void NullAudioBackend::Update(int voice, const VoiceParams& params) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.params = params;
}

void NullAudioBackend::Stop(int voice) { voices_.erase(voice); }

}  // namespace rv
