// The VR eyes' HUD pieces.
#include "game/scenes/VrHudBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/UiDialogs.h"

namespace game {

namespace {
// The top middle and the middle of each eye's half of the screen.
constexpr glm::vec2 kLeftTop{0.25f, 1}, kRightTop{0.75f, 1}, kLeftMid{0.25f, 0.5f}, kRightMid{0.75f, 0.5f};
}  // namespace

// The anchors at 0.25 and 0.75 of the screen's width are the centres of its two halves, so equal
// offsets put the clock at the same place in each eye. The labels have no common parent, so each
// is hidden and must be shown by itself.
VrClocks VrHudBuilder::Clocks(const UiKit& kit, rv::Transform* hud) {
    VrClocks v;
    v.left =
        kit.Label("timeCountText1", hud, UiRect::At(kLeftTop, {0, -40}, {200, 50}), "00:00", {.size = 34});
    v.right =
        kit.Label("timeCountText2", hud, UiRect::At(kRightTop, {0, -40}, {200, 50}), "00:00", {.size = 34});
    v.left->gameObject()->SetActive(false);
    v.right->gameObject()->SetActive(false);
    return v;
}

// Both labels hang under one full-size parent, so a single SetActive on the controller shows or
// hides the pair while their anchors still measure the whole screen. The offset of -90 is 50 below
// the clock's -40, equal to the row height, so the two rows touch without overlapping.
VrScores VrHudBuilder::Scores(const UiKit& kit, rv::Transform* hud) {
    const glm::vec4 gold = kit.colors().gold;
    VrScores v;
    v.controller = kit.Fill("vrGameControllerGO", hud);
    rv::Transform* t = v.controller->transform();
    v.left = kit.Label("score4Text", t, UiRect::At(kLeftTop, {0, -90}, {200, 50}), "0",
                       {.size = 34, .color = gold});
    v.right = kit.Label("score5Text", t, UiRect::At(kRightTop, {0, -90}, {200, 50}), "0",
                        {.size = 34, .color = gold});
    v.controller->SetActive(false);
    return v;
}

VrSpeeds VrHudBuilder::Speeds(const UiKit& kit, rv::Transform* hud) {
    const UiStyle& s = kit.style();
    // vrY is a distance down from the top edge, hence the minus signs: a value of 140 would put
    // the number at -140 and its unit at -170.
    const float y = s.speedometer.vrY;
    VrSpeeds v;
    v.root = kit.Fill("vrSpeedometer", hud);
    rv::Transform* t = v.root->transform();
    v.left = kit.Label("speedText1", t, UiRect::At(kLeftTop, {0, -y}, {200, 50}), "0", {.size = 34});
    v.right = kit.Label("speedText2", t, UiRect::At(kRightTop, {0, -y}, {200, 50}), "0", {.size = 34});
    // The unit labels are not handed back, as their text stays fixed; they show and hide with the
    // root.
    for (glm::vec2 top : {kLeftTop, kRightTop})
        kit.Label("speedUnit", t, UiRect::At(top, {0, -y - 30}, {200, 26}), "km/h",
                  {.size = s.speedometer.unitFont, .color = s.colors.subtitle, .look = &s.lightLabel});
    v.root->SetActive(false);
    return v;
}

// The message is made once per eye under a single overlay, so activating the returned object shows
// both.
rv::GameObject* VrHudBuilder::EndDialog(const UiKit& kit, rv::Transform* root) {
    rv::GameObject* d = UiDialogs::Overlay(kit, "endDialog_VR", root, kit.colors().dim)->gameObject();
    kit.Label("Text1", d->transform(), UiRect::At(kLeftMid, {0, 0}, {560, 80}), "RUN OVER", {.size = 48});
    kit.Label("Text2", d->transform(), UiRect::At(kRightMid, {0, 0}, {560, 80}), "RUN OVER", {.size = 48});
    d->SetActive(false);
    return d;
}

void VrHudBuilder::ForBothEyes(std::initializer_list<rv::GameObject*> panels) {
    for (rv::GameObject* p : panels) {
        if (!p) continue;
        auto* c = p->GetComponent<rv::ui::Canvas>();
        // A panel that already has a canvas keeps it and only has its eye count set, so passing
        // the same panel twice adds no second canvas.
        if (!c) c = p->AddComponent<rv::ui::Canvas>();
        c->eyes = 2;
    }
}

}  // namespace game
