// The general loading screen: when enabled it fades a black cover in, starts loading the
// scene its type names, shows the progress as a fill and a percentage ("1%" until the
// first progress report) and fades the menu music out as the load reaches 90 %.
// A scene that cannot be loaded is logged and the player goes back to the main menu.
#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class Loading : public rv::Behaviour {
public:
    enum class loadingType {
        NextLevel = 0,               // the scene after the active one in the build order
        LoadFromStringValue = 1,     // the scene named by `value`
        LoadFromPlayerPrefence = 2,  // the scene named by the setting under the key `value`
    };
    static constexpr const char* kDefaultScene = "GamePlay";  // when the key holds nothing
    static constexpr float kFadeSeconds = 1.5f;               // s of game time

    rv::Handle<rv::ui::Image> progressBallImage;  // filled image
    std::string value = kDefaultScene;            // a scene name or a settings key, by type
    loadingType currentType = loadingType::LoadFromStringValue;
    rv::Handle<rv::ui::Text> loadinTextCount;  // "42%"
    std::shared_ptr<rv::AsyncOperation> async;
    rv::Handle<rv::AudioSource> bgMusic;  // the music faded out
    float startingVolume = 0;             // its volume when the screen came up
    rv::Handle<rv::ui::Image> fadeBlack;  // black cover, faded to full opacity

    // The name of the scene `currentType` and `value` choose ("" for NextLevel).
    std::string SceneName() const;

    void OnEnable() override;
    void Update() override;
    const char* TypeName() const override { return "Loading"; }

private:
    rv::Routine LoadRoutine();
    float fadeTime_ = 0;  // s of game time since enabled
};

}  // namespace game
