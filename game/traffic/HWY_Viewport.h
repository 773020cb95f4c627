// Flashes the points of a near miss or a kill on the phone screen: "+100" on its child text,
// moved and faded by its child animation. With the sound captions on, the near-miss and
// crash sounds also show as a word on the HUD for a moment ("NEAR MISS", "CRASH").
#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"

namespace rv {
class Animation;
class Camera;
namespace ui {
class RectTransform;
class Text;
}  // namespace ui
}  // namespace rv

namespace game {

class HWY_Viewport : public rv::Behaviour,
                     public rv::SceneSingleton<HWY_Viewport, rv::SingletonLookup::ActiveObjects> {
public:
    // Instance(): the first active one, found by type and kept (rv::SceneSingleton).

    rv::Handle<rv::GameObject> mainCamera;   // the camera of the active view (chase or cockpit)
    rv::Handle<rv::GameObject> player;       // the scene's player car
    rv::Handle<rv::ui::RectTransform> wsRT;  // the gameplay canvas
    rv::Handle<rv::ui::Text> text;           // first text among the children (at start)
    rv::Handle<rv::Animation> anim;          // first animation among the children (at start)
    rv::Handle<rv::ui::Text> cueText;        // the sound caption; none while captions are off
    float cueSeconds = 0;                    // real seconds the caption still shows
    static constexpr float kCueSeconds = 1.5f;

    // The caption of a sound, by its text key ("Game/Cue_NearMiss", "Game/Cue_Crash").
    void ShowCue(const std::string& key);
    // On the scene's flash, if there is one.
    static void Cue(const std::string& key);

    void ShowPoints(int points);
    void DisableScoreFlashText();

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    const rv::MethodTable& Methods() const override;
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "HWY_Viewport"; }
};

}  // namespace game
