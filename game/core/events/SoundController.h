// The sound player of a scene: plays effects and music by name on the hub's requests.
// Effects go to a pool of one-shot sources (six of its own unless the scene gives more);
// music loops are the audio sources of its child objects, found by their object names.
// Names match by containment: a request for "Click" also plays an entry named "Click2".
// "Sounds" = 1 silences the effects, "BG" = 1 keeps loops from starting.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "game/core/events/SoundsAndName.h"

namespace game {

class SoundController : public rv::Behaviour, public rv::SceneSingleton<SoundController> {
public:
    static constexpr int kOwnSources = 6;  // one-shot sources added when the scene gives 4 or fewer

    std::vector<rv::AudioSource*> audioSources;  // one-shot sources (on this object)
    std::vector<rv::AudioSource*> loopSounds;    // loop sources (on child objects)
    std::vector<SoundsAndName> SingleShotSounds;
    std::shared_ptr<rv::AudioClip> lastClip;  // kept for the scenes; unused
    float lastPlayTime = 0;                   // kept for the scenes; unused

    // Fills SingleShotSounds with every generated effect of the game under its own name.
    void UseGameSounds(float volume = 0.5f);
    // Adds a child object named `loopName` carrying that generated loop (a loop source).
    rv::GameObject* AddGameLoop(const std::string& loopName, float volume = 0.5f);

    // The hub's requests, also callable directly.
    void PlaySingleShot(const std::string& name);
    void PlayLoop(const std::string& name);
    void StopLoop(const std::string& name);
    static void PlaySound();  // master volume 1
    static void MuteSound();  // master volume 0

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "SoundController"; }
};

}  // namespace game
