// The score flash rises and fades in 0.9 s; the round buttons sit clear of the clock, the
// score and the camera button.
#include "game/scenes/HighwayHudBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/app/DisplayOptions.h"
#include "game/driving/HudDimmer.h"
#include "game/traffic/HWY_MenuHandlerGameplay.h"
#include "game/traffic/HWY_Viewport.h"
#include "game/ui/UiButtons.h"

namespace game {

using rv::GameObject;
using rv::Transform;

namespace {
void BuildFlash(const UiKit& kit, Transform* root, HighwayHud& h) {
    const UiStyle& s = kit.style();
    h.viewportGO = kit.Box("HWY_Viewport", root, UiRect::Centered({0.0f, 120.0f}, {400.0f, 90.0f}));
    GameObject* flash =
        kit.Box("FlashText", h.viewportGO->transform(), UiRect::Centered({0.0f, 0.0f}, {400.0f, 90.0f}));
    auto* text =
        kit.AddText(flash, " ", {.size = s.fonts.flash, .color = s.colors.flash, .look = &s.lightLabel});
    auto* anim = flash->AddComponent<rv::Animation>();
    rv::AnimationClip clip;
    clip.name = "ScoreFlash";
    clip.position[1] = rv::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.9f, 80.0f);
    clip.alpha = rv::AnimationCurve::Linear(0.0f, 1.0f, 0.9f, 0.0f);
    anim->AddClip(clip);
    anim->clip = "ScoreFlash";
    anim->playAutomatically = false;
    h.viewport = h.viewportGO->AddComponent<HWY_Viewport>();
    h.viewport->text = text;
    h.viewport->anim = anim;
    // The sound captions, above the points flash; only built while they are switched on.
    if (DisplayOptions::soundCues()) {
        GameObject* cue = kit.Box("SoundCue", root, UiRect::Centered({0.0f, 230.0f}, {520.0f, 80.0f}));
        auto* cueText =
            kit.AddText(cue, " ", {.size = s.fonts.flash, .color = s.colors.flash, .look = &s.lightLabel});
        cueText->resizeTextForBestFit = true, cueText->resizeTextMaxSize = s.fonts.flash;
        cueText->resizeTextMinSize = 16, cueText->wrap = false;
        cueText->raycastTarget = false;
        cue->SetActive(false);
        h.viewport->cueText = cueText;
    }
}
}  // namespace

HighwayHud HighwayHudBuilder::Build(const UiKit& kit, rv::ui::Canvas* canvas) {
    HighwayHud h;
    Transform* root = canvas->transform();
    BuildFlash(kit, root, h);

    h.menuHandlerGO = GameObject::Create("HWY_MenuHandlerGameplay");
    h.menuHandler = h.menuHandlerGO->AddComponent<HWY_MenuHandlerGameplay>();
    h.menuHandler->gameplayCanvas = canvas->gameObject();
    rv::Handle<HWY_MenuHandlerGameplay> menu = h.menuHandler;
    // Under the pause button. They are part of the HUD, so they draw under the panels and
    // are dimmed with it (HudDimmer).
    Transform* hud = root->Find("HUD");
    if (!hud) hud = root;
    UiButtonParts reset =
        UiButtons::Round(kit, "Btn_ResetCar", hud, UiAnchor::TopLeft, {64.0f, -170.0f}, "Reset", "UI_Retry");
    UiButtons::OnClick(reset.button, [menu] {
        if (menu) menu->ResetCar();
    });
    UiButtonParts mute =
        UiButtons::Round(kit, "Btn_Mute", hud, UiAnchor::TopLeft, {64.0f, -262.0f}, "Mute", "UI_SoundOn");
    UiButtons::OnClick(mute.button, [menu] {
        if (menu) menu->EnableSound();
    });
    h.resetButton = reset.root;
    h.muteButton = mute.root;
    h.menuHandler->muteIcon = mute.icon;  // null without the disc art: the caption stands instead
    h.menuHandler->soundOnSprite = rv::ui::Sprite::Find("UI_SoundOn");
    h.menuHandler->soundOffSprite = rv::ui::Sprite::Find("UI_SoundOff");
    // Without a driving HUD to sit in, the buttons are dimmed on their own.
    if (auto* dimmer = canvas->gameObject()->GetComponent<HudDimmer>(); dimmer && hud == root) {
        dimmer->AddControl(h.resetButton);
        dimmer->AddControl(h.muteButton);
    }
    return h;
}

}  // namespace game
