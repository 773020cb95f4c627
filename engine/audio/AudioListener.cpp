/*
 * Keeps the enabled listeners in the order they were enabled, so the current one is the longest
 * enabled and the next takes over when it is disabled or destroyed.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <vector>

namespace rv {
namespace {
std::vector<AudioListener*>& Enabled() {
    static std::vector<AudioListener*> list;
    return list;
}
}  // namespace

AudioListener* AudioListener::Current() { return Enabled().empty() ? nullptr : Enabled().front(); }

void AudioListener::OnEnable() {
    auto& list = Enabled();
    // Enabling twice keeps the listener's place.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void AudioListener::OnDisable() {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

AudioListener::~AudioListener() { OnDisable(); }

}  // namespace rv
