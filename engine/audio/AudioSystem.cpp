#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/OpenALBackend.h"
#include "engine/core/AppEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StateDump.h"
#include "engine/core/Time.h"

namespace rv {

AudioSystem::AudioSystem(bool headless) : AudioSystem(AudioSystemOptions{.headless = headless}) {}

AudioSystem::AudioSystem(const AudioSystemOptions& options) : maxVoices_(std::max(1, options.maxVoices)) {
    if (!options.headless) {
        const std::string name = options.deviceName;
        const int voices = maxVoices_;
        opener_ = [name, voices]() -> std::unique_ptr<AudioBackend> {
            auto al = std::make_unique<OpenALBackend>();
            if (!al->Open(name, voices)) return nullptr;
            Log::Info("Sound: {}", al->deviceName());
            return al;
        };
        backend_ = opener_();
        // Not an error: a desktop without speakers, a container, a CI machine.
        if (!backend_) Log::Info("No sound device could be opened; the game plays silently");
    }
    silent_ = opener_ && !backend_;
    untilCheck_ = silent_ ? kRetrySeconds : kCheckSeconds;
    if (!backend_) backend_ = std::make_unique<NullAudioBackend>();
    Init();
}

AudioSystem::AudioSystem(DeviceOpener opener, int maxVoices)
    : opener_(std::move(opener)), maxVoices_(std::max(1, maxVoices)) {
    backend_ = opener_ ? opener_() : nullptr;
    silent_ = opener_ && !backend_;
    untilCheck_ = silent_ ? kRetrySeconds : kCheckSeconds;
    if (!backend_) backend_ = std::make_unique<NullAudioBackend>();
    Init();
}

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend, int maxVoices)
    : backend_(std::move(backend)), maxVoices_(std::max(1, maxVoices)) {
    if (!backend_) backend_ = std::make_unique<NullAudioBackend>();
    Init();
}

void AudioSystem::Init() {
    AudioListener::volume = 1.0f;
    AudioListener::pause = false;
    AudioSource::ReleasedVoices().clear();
    StateDump::SetSection("masterVolume", [] { return nlohmann::json(AudioListener::volume); });
    AppEvents::OnAppEvent().Subscribe(this, [this](const AppEvent& e) { OnAppEvent(e); });
    AppEvents::OnLowMemory().Subscribe(this, [this] { backend_->Trim(); });
}

AudioSystem::~AudioSystem() {
    AppEvents::OnAppEvent().UnsubscribeAll(this);
    AppEvents::OnLowMemory().UnsubscribeAll(this);
    StateDump::RemoveSection("masterVolume");
    // Sources that outlive the system must not hand their stale voice ids to the next one.
    for (AudioSource* s : AudioSource::Enabled())
        for (auto* v : s->Voices()) v->backendId = -1;
    AudioSource::ReleasedVoices().clear();
}

// A foreground after a lifecycle background may come as a window event (reports are only
// passed on when they change the state), so any foreground ends the suspension.
void AudioSystem::OnAppEvent(const AppEvent& e) {
    if (e.kind == AppEventKind::EnteredBackground && e.appLifecycle) Suspend();
    else if (e.kind == AppEventKind::EnteredForeground) Resume();
}

void AudioSystem::Suspend() {
    if (suspended_) return;
    suspended_ = true;
    // The voices pause now, not at the next frame: a phone's loop may not run again until the
    // app is back, and a device that cannot stop would play on meanwhile.
    HandOverVoices();
    const bool device = backend_->PauseDevice(true);
    Log::Info("Sound paused in the background{}", device ? " (device stopped)" : "");
}

void AudioSystem::Resume() {
    if (!suspended_) return;
    suspended_ = false;
    backend_->PauseDevice(false);
    Log::Info("Sound resumed");
    // The next Render hands every voice its own pause state again.
}

// A device unplugged or a new default one: the voices move to a freshly opened device, each
// from where it has got to. With none to open, the game plays on silently and tries again.
void AudioSystem::WatchDevice() {
    if (!opener_ || suspended_) return;
    untilCheck_ -= Time::UnscaledDeltaTime();
    if (untilCheck_ > 0) return;
    untilCheck_ = kCheckSeconds;
    if (!silent_ && backend_->StillCurrent()) return;
    Reopen();
}

void AudioSystem::Reopen() {
    for (AudioSource* s : AudioSource::Enabled())
        for (auto* v : s->Voices()) v->backendId = -1;
    AudioSource::ReleasedVoices().clear();
    backend_.reset();  // the old device closes before the new one opens
    backend_ = opener_();
    const bool wasSilent = silent_;
    silent_ = !backend_;
    if (silent_) {
        if (!wasSilent) Log::Info("No sound device could be opened; the game plays silently and tries again");
        backend_ = std::make_unique<NullAudioBackend>();
        untilCheck_ = kRetrySeconds;
        return;
    }
    ++reopens_;
}

void AudioSystem::Render() {
    WatchDevice();
    for (int id : AudioSource::ReleasedVoices()) backend_->Stop(id);
    AudioSource::ReleasedVoices().clear();

    // Play state first, in game time, the same with or without a device.
    const std::vector<AudioSource*> sources = AudioSource::Enabled();
    std::vector<int> ended;
    const float dt = Time::DeltaTime();
    // Sent away, every sound holds where it is (a phone's loop may still run for a moment).
    if (!suspended_)
        for (AudioSource* s : sources) s->Advance(dt, ended);
    for (int id : ended) backend_->Stop(id);
    HandOverVoices();
}

void AudioSystem::HandOverVoices() {
    const std::vector<AudioSource*> sources = AudioSource::Enabled();
    // What is heard: the listener's view of every voice, the cap by priority and
    // loudness (a voice already heard keeps a small edge, so voices near the cap do not flicker).
    struct Candidate {
        AudioSource* source;
        AudioSource::Voice* voice;
        float gain;
        float rank;
    };
    std::vector<Candidate> cands;
    for (AudioSource* s : sources) {
        const float base = s->EffectiveGain();
        for (auto* v : s->Voices()) {
            const float gain = std::min(1.0f, base * (v->oneShot ? v->volumeScale : 1.0f));
            const float rank = gain * (v->backendId >= 0 ? 1.25f : 1.0f);
            cands.push_back({s, v, gain, rank});
        }
    }
    std::stable_sort(cands.begin(), cands.end(), [](const Candidate& a, const Candidate& b) {
        if (a.source->priority != b.source->priority) return a.source->priority < b.source->priority;
        return a.rank > b.rank;
    });

    glm::vec3 listenerPos(0);
    glm::quat listenerInv(1, 0, 0, 0);
    if (AudioListener* l = AudioListener::Current(); l && l->gameObject()) {
        listenerPos = l->transform()->position();
        listenerInv = glm::inverse(l->transform()->rotation());
    }
    const int cap = std::min(maxVoices_, backend_->MaxVoices());
    int heard = 0;
    for (size_t i = 0; i < cands.size(); ++i) {
        auto& c = cands[i];
        AudioSource::Voice* v = c.voice;
        if (static_cast<int>(i) >= cap) {
            // Past the cap: the voice plays on silently (its position still advances).
            if (v->backendId >= 0) backend_->Stop(v->backendId);
            v->backendId = -1;
            continue;
        }
        VoiceParams p;
        p.gain = c.gain;
        const float pitch = std::isfinite(c.source->pitch) ? std::clamp(c.source->pitch, 0.0f, 3.0f) : 1.0f;
        p.pitch = std::max(0.01f, pitch);
        p.loop = !v->oneShot && c.source->loop;
        p.paused = suspended_ || c.source->paused() || pitch <= 0 ||
                   (AudioListener::pause && !c.source->ignoreListenerPause);
        const float blend =
            std::isfinite(c.source->spatialBlend) ? std::clamp(c.source->spatialBlend, 0.0f, 1.0f) : 0.0f;
        if (blend > 0 && c.source->gameObject())
            p.position = blend * (listenerInv * (c.source->transform()->position() - listenerPos));
        if (v->backendId < 0) v->backendId = backend_->Start(v->clip, v->position, p);
        else backend_->Update(v->backendId, p);
        if (v->backendId >= 0) ++heard;
    }
    audibleVoices_ = heard;
    backend_->EndFrame();
}

}  // namespace rv
