// The HUD's plates and round buttons, laid out on the 1280x720 reference canvas.
#include "game/scenes/DrivingHudBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/driving/GamePlayManager.h"
#include "game/driving/HudSpeedometer.h"
#include "game/scenes/VrHudBuilder.h"
#include "game/ui/UiButtons.h"
#include "game/ui/UiHud.h"

namespace game {

using rv::Transform;

// Hangs the run's plates, round buttons, VR readouts, dial and countdown on one "HUD" object and
// returns pointers to the parts others must reach. Nothing here reads the state of the run: the
// texts start as placeholders, and DrivingSceneBuilder passes the pointers on to the managers.
// Only the two buttons call back, through a reference to `gm`, so the manager has to outlive them.
DrivingHud DrivingHudBuilder::Build(const UiKit& kit, Transform* root, GamePlayManager& gm) {
    const UiStyle::Colors& c = kit.colors();
    const int value = kit.style().fonts.value;
    DrivingHud h;
    // The name is looked up: HighwayHudBuilder searches the canvas for "HUD" to place its own
    // buttons, and puts them on the canvas itself when it finds none.
    h.hud = kit.Fill("HUD", root);
    Transform* hud = h.hud->transform();
    rv::GameObject* clock =
        UiHud::Plate(kit, "ClockPanel", hud, UiRect::At(UiAnchor::Top, {0, -44}, {240, 60}))->gameObject();
    // 230x56 inside the 240x60 plate leaves 5 units free at each side and 2 above and below.
    h.timeCountText = kit.Label("timeCountText", clock->transform(), UiRect::Centered({0, 0}, {230, 56}),
                                "00:00:00", {.size = value});
    h.score3Text =
        UiHud::CounterRow(kit, "ScorePanel", hud, UiRect::At(UiAnchor::TopRight, {-150, -44}, {240, 60}),
                          {.valueName = "score3Text"})
            .value;

    // Round icon buttons on a see-through disc.
    UiButtonParts pause =
        UiButtons::Button(kit, "Btn_Pause", hud, UiRect::At(UiAnchor::TopLeft, {64, -64}, {92, 92}), "",
                          c.disc, {.sprite = "UI_Round", .icon = "UI_Pause"});
    h.pauseBtn = pause.root;
    UiButtons::OnClick(pause.button, [&gm] { gm.Pause(); });
    // Same corner as ScorePanel but 96 units lower (-140 against -44). That is more than either
    // height, 92 or 60, so the two do not overlap.
    UiButtonParts cam =
        UiButtons::Button(kit, "cameraBtn", hud, UiRect::At(UiAnchor::TopRight, {-64, -140}, {92, 92}), "",
                          c.disc, {.sprite = "UI_Round", .icon = "UI_Camera"});
    h.cameraBtn = cam.root;
    UiButtons::OnClick(cam.button, [&gm] { gm.ChangeCameraValue(); });

    h.destroyGoText = kit.Label("destroyGoText", hud, UiRect::At(UiAnchor::Top, {0, -120}, {800, 50}),
                                "Smash the traffic with your shield!", {.size = 32, .color = c.gold})
                          ->gameObject();
    h.destroyGoText->SetActive(false);
    const VrClocks clocks = VrHudBuilder::Clocks(kit, hud);
    h.timeCountText1 = clocks.left;
    h.timeCountText2 = clocks.right;
    // The speedometer in the free middle of the bottom row, between the steering and the
    // pedals, under the car in the chase view; HudSpeedometer moves it for the cockpit view.
    // VR shows a readout in each eye instead.
    const UiStyle::Speedometer& g = kit.style().speedometer;
    const UiSpeedometerParts dial = UiHud::Speedometer(kit, "Speedometer", hud, {0.5f, 0.0f}, {0, g.y});
    const VrSpeeds vrSpeeds = VrHudBuilder::Speeds(kit, hud);
    h.speedometer = h.hud->AddComponent<HudSpeedometer>();
    h.speedometer->dial = dial.root;
    h.speedometer->needle = dial.needle->gameObject();
    h.speedometer->speedText = dial.speed;
    h.speedometer->distanceText = dial.distance;
    h.speedometer->distanceUnit = dial.distanceUnit;
    h.speedometer->vrReadout = vrSpeeds.root;
    h.speedometer->vrSpeedLeft = vrSpeeds.left;
    h.speedometer->vrSpeedRight = vrSpeeds.right;
    h.speedometer->maxKmh = g.maxKmh;
    h.speedometer->sweepDegrees = g.sweepDegrees;
    // The same {0, g.y} the dial was built at, so applying the chase position first leaves it
    // where it is.
    h.speedometer->chasePosition = {0, g.y};
    h.speedometer->cockpitPosition = {g.cockpitX, g.cockpitY};
    h.speedometer->chaseScale = g.chaseScale;
    h.speedometer->cockpitScale = g.cockpitScale;
    // Last of the parts made here, so it draws over them; the driving controls join the HUD later
    // and draw over it.
    h.countdown = kit.Label("countdown", hud, UiRect::Centered({0, 60}, {400, 220}), "3",
                            {.size = 160, .color = c.gold});
    return h;
}

}  // namespace game
