// Flashes the points of a near miss or a kill on the phone screen: "+100" on its child text,
// moved and faded by its child animation.
#pragma once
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

    void ShowPoints(int points);
    void DisableScoreFlashText();

    void Start() override;
    void OnDestroy() override;
    const rv::MethodTable& Methods() const override;
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "HWY_Viewport"; }
};

}  // namespace game
