/*
 * Plays effects and loops by name. Awake completes the source lists, OnEnable connects the hub's
 * events to the play and stop methods, and OnDisable disconnects them. Effects are looked up in
 * SingleShotSounds and given to a source from the pool, while loops are child sources switched on
 * and off by object name. The saved settings are read at each request, so a change affects the
 * next request and not what is already sounding.
 */
#include "game/core/events/SoundController.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/content/sound/GameSounds.h"
#include "game/core/GameKeys.h"
#include "game/core/GamePrefs.h"
#include "game/core/events/NoxEvents.h"

namespace game {

namespace {
bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}
}  // namespace

void SoundController::UseGameSounds(float volume) {
    // Replaces the list, so a second call with another volume does not play each effect twice.
    SingleShotSounds.clear();
    for (const std::string& n : game::GameSounds::Names())
        if (!game::GameSounds::IsLoop(n)) SingleShotSounds.push_back({n, game::GameSounds::Get(n), volume});
}

rv::GameObject* SoundController::AddGameLoop(const std::string& loopName, float volume) {
    // The object's name is what PlayLoop and StopLoop search. The source is not put in loopSounds
    // here; Awake collects it from the children when the list is short.
    rv::GameObject* g = rv::GameObject::Create(loopName, transform());
    auto* src = g->AddComponent<rv::AudioSource>();
    src->clip = game::GameSounds::Get(loopName);
    src->volume = volume;
    src->loop = true;
    src->playOnAwake = false;
    return g;
}

void SoundController::Awake() {
    Register(this);
    // A scene that lists too few loops gets every source among the children instead.
    if (loopSounds.size() <= 3) {
        // Cleared first because the search finds listed child sources again. Sources on this
        // object are left out, since they belong to the one-shot pool.
        loopSounds.clear();
        for (rv::AudioSource* s : gameObject()->GetComponentsInChildren<rv::AudioSource>(true))
            if (s->gameObject() != gameObject()) loopSounds.push_back(s);
    }
    // Added sources go behind the given ones: four given become ten, five stay five.
    if (audioSources.size() <= 4) {
        for (int i = 0; i < kOwnSources; ++i) {
            auto* s = gameObject()->AddComponent<rv::AudioSource>();
            s->playOnAwake = false;
            audioSources.push_back(s);
        }
    }
    for (rv::AudioSource* s : loopSounds) {
        // Keeps every loop silent until PlayLoop enables it.
        s->SetEnabled(false);
        s->loop = true;
    }
}

void SoundController::OnEnable() {
    NoxEvents::playSound.Subscribe(this, [](const std::string&) { PlaySound(); });
    NoxEvents::MuteSound.Subscribe(this, [](const std::string&) { MuteSound(); });
    NoxEvents::PlaySingleShotSound.Subscribe(this, [this](const std::string& n) { PlaySingleShot(n); });
    NoxEvents::PlayLoopSound.Subscribe(this, [this](const std::string& n) { PlayLoop(n); });
    NoxEvents::StopLoopSound.Subscribe(this, [this](const std::string& n) { StopLoop(n); });
}

void SoundController::OnDisable() {
    // Must name the same events as OnEnable; one left out would keep a handler that points to this
    // object.
    for (auto* e : {&NoxEvents::playSound, &NoxEvents::MuteSound, &NoxEvents::PlaySingleShotSound,
                    &NoxEvents::PlayLoopSound, &NoxEvents::StopLoopSound})
        e->Unsubscribe(this);
}

void SoundController::OnDestroy() { Unregister(this); }

void SoundController::PlaySingleShot(const std::string& name) {
    if (GamePrefs::GetInt(GameKeys::Sounds) != 0) return;
    // The search does not stop at the first match: every entry containing the name plays, each
    // choosing its own source.
    for (const SoundsAndName& entry : SingleShotSounds) {
        if (!Contains(entry.name, name)) continue;
        if (!entry.clip) {
            rv::Log::Warn("Audio clip was not attached to clipNamed : {}", name);
            continue;
        }
        if (audioSources.empty()) return;
        if (Contains(name, "Coin")) {
            // Coin ticks always share the last source, so a burst of them never takes the
            // pool from the other effects.
            rv::AudioSource* last = audioSources.back();
            last->PlayOneShot(entry.clip);
            last->volume = entry.volume;
            continue;
        }
        rv::AudioSource* free = nullptr;
        for (rv::AudioSource* s : audioSources)
            if (!s->isPlaying()) {
                free = s;
                break;
            }
        if (free) {
            // Volume belongs to the source, so it is set only on an idle one; on a busy source it
            // would change the sound already playing.
            free->volume = entry.volume;
            free->PlayOneShot(entry.clip);
        } else {
            // Every source busy: the first one plays it too, at its current volume,
            // interrupting nothing.
            audioSources.front()->PlayOneShot(entry.clip);
        }
    }
}

void SoundController::PlayLoop(const std::string& name) {
    if (GamePrefs::GetInt(GameKeys::BG) != 0) return;
    for (rv::AudioSource* s : loopSounds)
        if (Contains(s->gameObject()->name(), name)) {
            // Enabled before Play because Awake and StopLoop leave the source disabled.
            s->SetEnabled(true);
            s->Play();
        }
}

void SoundController::StopLoop(const std::string& name) {
    // The BG setting is not checked, so a loop that is already running can still be stopped after
    // music is turned off.
    for (rv::AudioSource* s : loopSounds)
        if (Contains(s->gameObject()->name(), name)) {
            s->SetEnabled(false);
            s->Stop();
        }
}

// The listener's volume is one shared value, so this affects all game audio, not just this
// object's sources.
void SoundController::PlaySound() { rv::AudioListener::volume = 1; }
void SoundController::MuteSound() { rv::AudioListener::volume = 0; }

}  // namespace game
