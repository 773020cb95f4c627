// Engine and skid sounds. The engine clip is one steady note; the revs are heard by
// changing its pitch, which keeps a looped clip seamless at any speed. The setting is read
// every frame (the store keeps it in memory) so the pause panel's sound toggle acts at once.
#include "kits/vehicle/CarSounds.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "kits/vehicle/AudioSourceCreator.h"
#include "kits/vehicle/CarController.h"

namespace rv::vehicle {

bool CarSounds::SoundsOn() { return Settings::GetInt("Sounds") == 0; }

std::shared_ptr<AudioClip> CarSounds::DefaultEngineClip() {
    static std::shared_ptr<AudioClip> clip = [] {
        Synth s(22050, 7);
        // A 1 s loop at a whole number of cycles of every partial, so it wraps without a click.
        Synth::Buffer b = s.Tone(Synth::Wave::Saw, 60.0f, 1.0f, 0.5f);
        Synth::MixInto(b, s.Tone(Synth::Wave::Square, 120.0f, 1.0f, 0.25f, 0.3f));
        Synth::MixInto(b, s.Tone(Synth::Wave::Sine, 30.0f, 1.0f, 0.35f));
        s.Tremolo(b, 20.0f, 0.35f);
        s.LowPass(b, 900.0f, 2, true);
        Synth::Normalize(b, 0.8f);
        return s.ToClip("EngineNote", b);
    }();
    return clip;
}

std::shared_ptr<AudioClip> CarSounds::DefaultSkidClip() {
    static std::shared_ptr<AudioClip> clip = [] {
        Synth s(22050, 11);
        Synth::Buffer b = s.Noise(1.0f, 0.8f);
        s.HighPass(b, 700.0f, 1, true);
        s.LowPass(b, 3500.0f, 2, true);
        Synth::MixInto(b, s.Tone(Synth::Wave::Triangle, 880.0f, 1.0f, 0.15f));
        Synth::Normalize(b, 0.7f);
        return s.ToClip("TyreSkid", b);
    }();
    return clip;
}

void CarSounds::Start() {
    car_ = gameObject()->GetComponent<CarController>();
    if (!engineClip) engineClip = DefaultEngineClip();
    if (!skidClip) skidClip = DefaultSkidClip();
    engine_ = AudioSourceCreator::NewAudioSource(gameObject(), "Engine Sound", 5.0f, 100.0f, 0.0f, engineClip,
                                                 true, false, false);
    skid_ = AudioSourceCreator::NewAudioSource(gameObject(), "Skid Sound", 5.0f, 50.0f, 0.0f, skidClip, true,
                                               false, false);
}

void CarSounds::Update() {
    AudioSource* engine = engine_.Get();
    AudioSource* skidSource = skid_.Get();
    CarController* car = car_.Get();
    if (!engine || !skidSource) return;
    const bool on = SoundsOn() && car && car->engineRunning;
    if (!on) {
        if (engine->isPlaying()) engine->Stop();
        if (skidSource->isPlaying()) skidSource->Stop();
        return;
    }
    const VehicleControl& c = car->appliedControl();
    const float revs = car->EngineRevs();
    engine->pitch = minEnginePitch + (maxEnginePitch - minEnginePitch) * revs;
    engine->volume =
        std::clamp(engineVolume * (0.45f + 0.55f * std::max(c.throttle, revs * 0.5f)), 0.0f, 1.0f);
    if (!engine->isPlaying()) engine->Play();

    const float skid = car->drifting() ? std::clamp(car->absoluteSpeed() / 60.0f, 0.2f, 1.0f) : 0.0f;
    skidSource->volume = skidVolume * skid;
    if (skid > 0.0f && !skidSource->isPlaying()) skidSource->Play();
    if (skid <= 0.0f && skidSource->isPlaying()) skidSource->Stop();
}

void CarSounds::OnDisable() {
    if (AudioSource* e = engine_.Get()) e->Stop();
    if (AudioSource* s = skid_.Get()) s->Stop();
}

}  // namespace rv::vehicle
