/*
 * Keeps the play state of one sound emitter: a main voice that can loop and seek, plus one-shots
 * that may overlap. No device is called from here. Starting a sound records a voice with a
 * position and a serial, Advance moves positions by frame time, and Voices and EffectiveGain tell
 * a mixer what is playing and how loudly. A voice cut short leaves its device id in the shared
 * released list, while one that runs out reports it through Advance. Enabled sources sit in one
 * static list, which OnEnable, OnDisable and the destructor maintain.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioListener.h"
#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace rv {
namespace {

std::vector<AudioSource*>& EnabledList() {
    static std::vector<AudioSource*> list;
    return list;
}

uint64_t gSerial = 0;

glm::vec3 ListenerPosition() {
    AudioListener* l = AudioListener::Current();
    return l && l->gameObject() ? l->transform()->position() : glm::vec3(0);
}

}  // namespace

const std::vector<AudioSource*>& AudioSource::Enabled() { return EnabledList(); }

std::vector<int>& AudioSource::ReleasedVoices() {
    static std::vector<int> list;
    return list;
}

AudioSource::~AudioSource() {
    Release(main_);
    for (auto& v : shots_) Release(v);
    auto& list = EnabledList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// Clearing the id makes a second release harmless: each device voice is queued once. Call this
// before overwriting a Voice, or its id is lost.
void AudioSource::Release(Voice& v) {
    if (v.backendId >= 0) ReleasedVoices().push_back(v.backendId);
    v.backendId = -1;
}

void AudioSource::Play() {
    // As a disabled source cannot be heard, it does not start either (and does not count as a
    // sound played).
    if (!enabled() || !gameObject() || !gameObject()->activeInHierarchy()) {
        Log::Warn("Can not play a disabled audio source on '{}'", gameObject() ? name() : std::string("?"));
        return;
    }
    if (!clip) return;
    Release(main_);
    main_ = Voice{};
    main_.clip = clip;
    // A time set while stopped is used up by this start: SetTime(2) then Play() begins a 10 s clip
    // at 2 s, and the Play() after that begins at 0.
    main_.position = std::clamp(mainTime_, 0.0f, clip->length());
    main_.serial = ++gSerial;
    mainPlaying_ = true;
    mainTime_ = 0;
    paused_ = false;
    EventLog::Record("sound", clip->name());
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale) {
    if (!enabled() || !gameObject() || !gameObject()->activeInHierarchy()) {
        Log::Warn("Can not play a disabled audio source on '{}'", gameObject() ? name() : std::string("?"));
        return;
    }
    if (!shot) {
        Log::Warn("PlayOneShot on '{}' was given no clip", name());
        return;
    }
    Voice v;
    v.clip = shot;
    v.oneShot = true;
    // Negative or non-finite scales become 0, but there is no upper limit here. The paused flag is
    // left alone, so a shot added to a paused source waits for UnPause or Play.
    v.volumeScale = std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 0.0f;
    v.serial = ++gSerial;
    shots_.push_back(std::move(v));
    EventLog::Record("sound", shot->name());
}

void AudioSource::Stop() {
    Release(main_);
    for (auto& v : shots_) Release(v);
    shots_.clear();
    main_ = Voice{};
    mainPlaying_ = false;
    mainTime_ = 0;
    paused_ = false;
}

void AudioSource::Pause() { paused_ = true; }
void AudioSource::UnPause() { paused_ = false; }

bool AudioSource::isPlaying() const { return !paused_ && (mainPlaying_ || !shots_.empty()); }

float AudioSource::time() const { return mainPlaying_ ? main_.position : mainTime_; }

void AudioSource::SetTime(float seconds) {
    const float len = mainPlaying_ ? main_.clip->length() : (clip ? clip->length() : 0.0f);
    const float t = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, len) : 0.0f;
    if (!mainPlaying_) {
        mainTime_ = t;
        return;
    }
    // The device voice restarts at the new place.
    Release(main_);
    main_.position = t;
}

// With distances 2 and 10, the linear mode gives 0.5 at 6. The other mode gives 2/4 = 0.5 at 4 and
// 0.2 at 10, then fades: 2/15 * 0.5 = 0.067 at 15 and silence from 20, twice the far distance.
float AudioSource::DistanceGain(AudioRolloffMode mode, float minDistance, float maxDistance, float distance) {
    const float lo = std::max(0.0f, minDistance);
    const float hi = std::max(lo, maxDistance);
    if (!(distance > lo)) return 1.0f;  // also NaN
    if (mode == AudioRolloffMode::Linear)
        return hi > lo ? std::clamp(1.0f - (distance - lo) / (hi - lo), 0.0f, 1.0f) : 0.0f;
    const float g = lo / distance;
    if (distance <= hi) return g;
    // Past the far distance the 1/d curve would hold every far car audible; fade it out.
    if (hi <= 0) return 0.0f;
    return g * std::clamp(1.0f - (distance - hi) / hi, 0.0f, 1.0f);
}

float AudioSource::EffectiveGain() const {
    if (mute) return 0.0f;
    auto unit = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; };
    float g = unit(volume) * unit(AudioListener::volume);
    const float blend = unit(spatialBlend);
    if (blend > 0 && gameObject()) {
        const float d = glm::length(transform()->position() - ListenerPosition());
        // The blend slides between no distance effect and the full one: a blend of 0.5 with a
        // distance gain of 0.2 gives 0.6. A one-shot's volumeScale is not part of this figure.
        g *= 1.0f + blend * (DistanceGain(rolloffMode, minDistance, maxDistance, d) - 1.0f);
    }
    return g;
}

void AudioSource::OnEnable() {
    auto& list = EnabledList();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    // OnDisable stops everything, so a playOnAwake source starts afresh each time it is enabled.
    if (playOnAwake && clip && !mainPlaying_) Play();
}

void AudioSource::OnDisable() {
    Stop();
    auto& list = EnabledList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void AudioSource::Advance(float dt, std::vector<int>& ended) {
    if (paused_ || (AudioListener::pause && !ignoreListenerPause)) return;
    const float rate = std::isfinite(pitch) ? std::clamp(pitch, 0.0f, 3.0f) : 1.0f;
    const float step = std::max(0.0f, dt) * rate;
    auto advance = [&](Voice& v, bool loops) {  // true: still playing
        // A fresh voice sits out one Advance, so its first frame is heard from the starting
        // position.
        if (v.fresh) {
            v.fresh = false;
            return true;
        }
        const float len = v.clip ? v.clip->length() : 0.0f;
        v.position += step;
        // Frame times summed in float fall a hair short of the length; a few microseconds
        // (under half a sample) count as the end.
        if (v.position < len - 1e-5f) return true;
        if (loops && len > 0) {
            // The overshoot is carried into the next round: 2.01 s in a 2 s clip goes on at 0.01
            // s. The length test above keeps an empty clip from dividing by zero.
            v.position = std::fmod(v.position, len);
            return true;
        }
        if (v.backendId >= 0) ended.push_back(v.backendId);
        v.backendId = -1;
        return false;
    };
    if (mainPlaying_ && !advance(main_, loop)) {
        mainPlaying_ = false;
        mainTime_ = 0;
        main_ = Voice{};
    }
    std::erase_if(shots_, [&](Voice& v) { return !advance(v, false); });
}

// The pointers lead into this source's own storage, so use them before the next PlayOneShot, Stop
// or Advance. Paused voices are included.
std::vector<AudioSource::Voice*> AudioSource::Voices() {
    std::vector<Voice*> out;
    if (mainPlaying_) out.push_back(&main_);
    for (auto& v : shots_) out.push_back(&v);
    return out;
}

void AudioSource::Describe(nlohmann::json& out) const {
    nlohmann::json a = {{"playing", isPlaying()}, {"volume", volume}, {"loop", loop}};
    a["clip"] = clip ? clip->name() : "";
    out["audioSource"] = std::move(a);
}

}  // namespace rv
