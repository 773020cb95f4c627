// The source lives on its own child object so that removing a finished one-shot never
// touches the components of the object it sounds from. The child is filled in while
// inactive, so a source meant to play at once starts with its clip and volume already set.
#include "kits/vehicle/AudioSourceCreator.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace rv::vehicle {

AudioSource* AudioSourceCreator::NewAudioSource(GameObject* go, const std::string& audioName,
                                                float minDistance, float maxDistance, float volume,
                                                std::shared_ptr<AudioClip> clip, bool loop, bool playNow,
                                                bool destroyAfterFinished) {
    if (!go || go->IsDestroyed()) {
        Log::Warn("AudioSourceCreator: no object to put \"{}\" on", audioName);
        return nullptr;
    }
    auto finite = [](float v, float def) { return std::isfinite(v) ? v : def; };
    minDistance = std::max(0.0f, finite(minDistance, 0.0f));
    maxDistance = std::max(minDistance, finite(maxDistance, minDistance));
    volume = std::clamp(finite(volume, 1.0f), 0.0f, 1.0f);

    GameObject* holder = GameObject::Create(audioName, go->transform());
    holder->SetActive(false);
    auto* src = holder->AddComponent<AudioSource>();
    src->clip = clip;
    src->volume = volume;
    src->loop = loop;
    src->minDistance = minDistance;
    src->maxDistance = maxDistance;
    // 0 and 0 is the one-shot effect form: heard the same wherever the listener is.
    src->spatialBlend = maxDistance > 0.0f ? 1.0f : 0.0f;
    src->playOnAwake = playNow && clip;
    holder->SetActive(true);

    if (destroyAfterFinished) {
        if (!clip) {
            GameObject::Destroy(holder);
        } else if (loop) {
            Log::Warn("AudioSourceCreator: \"{}\" loops, so it never finishes; it is kept", audioName);
        } else {
            const float pitch = std::max(0.05f, src->pitch);
            GameObject::Destroy(holder, clip->length() / pitch + 0.05f);
        }
    }
    return src;
}

}  // namespace rv::vehicle
