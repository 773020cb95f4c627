// The pause panel's layout: the big resume button on top, the switches and the steering
// choice in the middle, restart and menu at the bottom.
#include "game/scenes/PausePanelBuilder.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/driving/GamePlayManager.h"
#include "game/driving/SetMeFalse.h"
#include "game/ui/UiControls.h"
#include "game/ui/UiDialogs.h"

namespace game {

using rv::GameObject;
using rv::Transform;

namespace {
// Returned inactive. Whoever needs the overlay only has to activate it, as SetMeFalse takes care
// of hiding it again.
GameObject* LoadingOverlay(const UiKit& kit, Transform* root) {
    GameObject* g = UiDialogs::Overlay(kit, "loadingAdsGo", root, kit.colors().shade, false)->gameObject();
    kit.Label("Text", g->transform(), UiRect::At(UiAnchor::BottomRight, {-160, 40}, {300, 50}), "Loading...",
              {.size = kit.style().fonts.touchCaption});
    g->AddComponent<SetMeFalse>()->timeToFalse = 0.75f;
    g->SetActive(false);
    return g;
}

}  // namespace

PausePanel PausePanelBuilder::Build(const UiKit& kit, Transform* root, GamePlayManager& gm, bool parking) {
    const UiStyle::Colors& c = kit.colors();
    PausePanel p;
    p.loadingAdsGo = LoadingOverlay(kit, root);
    // The puzzle has no car to steer and no run to restart: its panel is resume, the two
    // switches and the way to the menu.
    const float h = parking ? 420 : 610, top = h / 2 - 140;
    UiDialogParts d = UiDialogs::Dialog(kit, "pauseMenu", root, {parking ? 640.0f : 780.0f, h}, "PAUSED");
    p.pauseMenu = d.root;
    Transform* pp = d.body();
    UiButtons::OnClick(UiButtons::Button(kit, "Btn_Resume", pp, UiRect::Centered({0, top}, {380, 84}),
                                         "RESUME", c.green, {.icon = "UI_Play"})
                           .button,
                       [&gm] { gm.Pause(); });
    if (parking) {
        UiButtons::OnClick(
            UiButtons::Button(kit, "Btn_Menu", pp, UiRect::Centered({0, 65 - h / 2}, {310, 80}), "MENU",
                              c.grey, {.icon = "UI_Home"})
                .button,
            [&gm] { gm.MenuMethod(); });
    } else {
        const auto row = UiDialogs::ButtonRow(
            kit, pp, -240, {310, 80}, 350,
            {{"Btn_Retry", "RESTART", c.blue, "UI_Retry"}, {"Btn_Menu", "MENU", c.grey, "UI_Home"}});
        UiButtons::OnClick(row[0].button, [&gm] { gm.Retry(); });
        UiButtons::OnClick(row[1].button, [&gm] { gm.MenuMethod(); });
    }
    // The switches' own images change picture, so their discs sit behind them as siblings.
    const float switchY = top - 105;
    kit.ImageBox("SoundBack", pp, UiRect::Centered({-70, switchY}, {100, 100}), c.slot, "UI_Round")
        ->raycastTarget = false;
    kit.ImageBox("MusicBack", pp, UiRect::Centered({70, switchY}, {100, 100}), c.slot, "UI_Round")
        ->raycastTarget = false;
    auto toggle = [&](const char* name, float x, const char* sprite, std::function<void()> onClick) {
        UiButtonParts b = UiButtons::Button(kit, name, pp, UiRect::Centered({x, switchY}, {64, 64}), "",
                                            c.white, {.sprite = sprite});
        b.background->preserveAspect = true;
        UiButtons::OnClick(b.button, std::move(onClick));
        return b.background;
    };
    p.soundImg = toggle("soundImg", -70, "UI_SoundOn", [&gm] { gm.soundButtonClick(); });
    p.musicImg = toggle("musicImg", 70, "UI_MusicOn", [&gm] { gm.musicButonClick(); });
    if (parking) {
        p.pauseMenu->SetActive(false);
        return p;
    }

    kit.Label("ControlsLabel", pp, UiRect::Centered({0, -18}, {600, 40}), "CONTROLS",
              {.size = kit.style().fonts.caption, .color = c.subtitle});
    // The mark (chosen: green, else grey) fills each button; the control's picture and name
    // sit on it. Choice i sets controller type i.
    const auto choices = UiControls::ChoiceRow(kit, pp, -105, {150, 118}, 180,
                                               {{"BtnArrow", "ArrowImg", "ARROWS", "UI_ControlArrows"},
                                                {"BtnSteering", "SteeringImg", "WHEEL", "UI_ControlSteering"},
                                                {"BtnTilt", "TiltImg", "TILT", "UI_ControlTilt"}});
    for (int type = 0; type < static_cast<int>(choices.size()); ++type)
        UiButtons::OnClick(choices[static_cast<size_t>(type)].button.button,
                           [&gm, type] { gm.PauseControllerTypeSet(type); });
    p.BtnArrow = choices[0].button.button, p.ArrowImg = choices[0].mark;
    p.BtnSteering = choices[1].button.button, p.SteeringImg = choices[1].mark;
    p.BtnTilt = choices[2].button.button, p.TiltImg = choices[2].mark;

    p.VrControlMessage = kit.Label("VrControlMessage", pp, UiRect::Centered({0, -180}, {700, 36}),
                                   "Tilt steering is used in VR", {.size = 24, .color = c.gold})
                             ->gameObject();
    p.VrControlMessage->SetActive(false);
    p.pauseMenu->SetActive(false);
    return p;
}

}  // namespace game
