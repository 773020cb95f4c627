// The driving controls, thumb-sized for a phone held in landscape: steering on the left,
// pedals on the right.
#include "game/scenes/DrivingControlsBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/ui/UiButtons.h"
#include "kits/vehicle/controls/SteeringWheelWidget.h"
#include "kits/vehicle/controls/TouchButton.h"

namespace game {

using rv::Transform;
using UiAnchor::BottomLeft;
using UiAnchor::BottomRight;

DrivingControls DrivingControlsBuilder::Build(const UiKit& kit, Transform* hud) {
    const UiStyle::Colors& c = kit.colors();
    auto touch = [&kit](const char* name, Transform* parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
                        const char* caption, const char* key, const char* altKey, const char* sprite,
                        std::optional<glm::vec4> color = std::nullopt) {
        return UiButtons::Touch(kit, name, parent, UiRect::At(anchor, pos, size), caption, key, altKey,
                                sprite, color)
            .button;
    };
    DrivingControls d;
    d.gameControllerGO = kit.Fill("gameControllerGO", hud);
    Transform* pad = d.gameControllerGO->transform();
    d.leftButton =
        touch("leftButton", pad, BottomLeft, {110, 120}, {150, 150}, "", "Left", "A", "UI_ArrowLeft");
    d.rightButton =
        touch("rightButton", pad, BottomLeft, {290, 120}, {150, 150}, "", "Right", "D", "UI_ArrowRight");
    d.steeringWheel = kit.Box("Steeringbtn", pad, UiRect::At(BottomLeft, {200, 170}, {280, 280}))
                          ->AddComponent<rv::vehicle::SteeringWheelWidget>();
    kit.AddImage(d.steeringWheel->gameObject(), c.touch, "UI_Wheel")->preserveAspect = true;
    d.steeringWheel->axisName = "Horizontal";
    d.Steeringbtn = d.steeringWheel->gameObject();
    d.gasButton = touch("gasButton", pad, BottomRight, {-110, 140}, {150, 200}, "", "Up", "W", "UI_PedalGas");
    d.gasButton->gamepadAxis = "Race";
    d.brakeButton =
        touch("brakeButton", pad, BottomRight, {-290, 110}, {150, 150}, "", "Down", "S", "UI_PedalBrake");
    d.brakeButton->gamepadAxis = "Brake";
    d.TiltBrakeButton =
        touch("TiltBrakeButton", pad, BottomLeft, {130, 120}, {190, 150}, "", "Down", "S", "UI_PedalBrake");
    d.TiltBrakeButton->gamepadAxis = "Brake";
    // No picture says "handbrake" or "boost" at a glance: tinted discs with short captions.
    // The handbrake above the brake, where the thumb finds it from the pedals: down by the
    // brake it sat on the driver's right hand in the cockpit view.
    d.handbrakeButton = touch("handbrakeButton", pad, BottomRight, {-290, 290}, {110, 110}, "HAND", "Space",
                              nullptr, "UI_Round", c.hand);
    d.NOSButton = touch("NOSButton", pad, BottomRight, {-110, 330}, {120, 120}, "NOS", "LeftShift", nullptr,
                        "UI_Round", c.nos);
    return d;
}

}  // namespace game
