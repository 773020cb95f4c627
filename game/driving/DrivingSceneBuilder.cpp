// The driving scene's HUD and managers, laid out for a phone in landscape on the 1280x720
// reference canvas. Draw order is hierarchy order, so dialogs come last and sit on top.
#include "game/driving/DrivingSceneBuilder.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/content/art/Icons.h"
#include "game/content/sound/GameSounds.h"
#include "game/ads/KestorDoubleCoin.h"
#include "game/ads/RateUsManager.h"
#include "game/driving/CameraFailManager.h"
#include "game/driving/CountdownGraphical.h"
#include "game/driving/GamePlayManager.h"
#include "game/driving/HudDimmer.h"
#include "game/driving/KestorSelfDisable.h"
#include "game/driving/MobileButtons.h"
#include "game/driving/ModeManager.h"
#include "game/driving/SetMeFalse.h"
#include "game/driving/SetSpecificFalse.h"
#include "kits/vehicle/ChaseCamera.h"
#include "kits/vehicle/controls/SteeringWheelWidget.h"
#include "kits/vehicle/controls/TouchButton.h"

using rv::GameObject;
using rv::Transform;
using rv::ui::RectTransform;
using glm::vec2;
using glm::vec4;

namespace {
// Anchors of the reference canvas.
const vec2 kCenter{0.5f, 0.5f}, kTopLeft{0, 1}, kTopRight{1, 1}, kTop{0.5f, 1}, kBottom{0.5f, 0}, kBottomLeft{0, 0},
    kBottomRight{1, 0};
// Colours (RGBA 0..1). Panels and buttons are white art tinted by these.
const vec4 kPanel{0.09f, 0.12f, 0.21f, 0.96f}, kDim{0.01f, 0.02f, 0.05f, 0.62f}, kGreen{0.20f, 0.72f, 0.36f, 1},
    kBlue{0.21f, 0.48f, 0.90f, 1}, kRed{0.86f, 0.26f, 0.24f, 1}, kGrey{0.36f, 0.40f, 0.50f, 1},
    kWhite{1, 1, 1, 1}, kGold{1.0f, 0.82f, 0.25f, 1}, kTouch{1, 1, 1, 0.82f},
    kDisc{0.06f, 0.09f, 0.16f, 0.55f}, kHudBack{0.04f, 0.06f, 0.12f, 0.55f}, kTitleBar{0.18f, 0.40f, 0.80f, 1},
    kNos{0.10f, 0.55f, 0.95f, 0.80f}, kHand{0.85f, 0.28f, 0.22f, 0.78f}, kSlot{0.02f, 0.03f, 0.07f, 0.75f};

// Gives null for a name that was never registered. Build runs RegisterSprites before anything here
// is called, so the fixed "UI_" names resolve even when the art has not been loaded.
const rv::ui::Sprite* SpriteNamed(const char* name) { return rv::ui::Sprite::Find(name); }

// True for a missing sprite, for one without a texture and for one no bigger than 1x1.
// RegisterSprites creates its entries with texture 0 and size 1x1, so they count until real art
// replaces them. Both sides must be at most 1, so a strip of 1x64 with a texture passes as real
// art.
bool IsStandIn(const rv::ui::Sprite* s) { return !s || s->texture == 0 || (s->textureSize.x <= 1 && s->textureSize.y <= 1); }

// A rounded panel painted at the size it is shown (canvas units match pixels at 1280x720),
// so its corners stay round however wide it is. Without the skin's art the plain "UI_Panel"
// stands in; painted panels are kept for the run like every sprite.
const rv::ui::Sprite* PanelSprite(vec2 size, float radius) {
    // The test comes before any painting, so a panel built while the art is absent points at
    // "UI_Panel" itself and keeps doing so if art arrives later. For panels painted at their own
    // size the art has to be registered before Build.
    const rv::ui::Sprite* plain = SpriteNamed("UI_Panel");
    if (IsStandIn(plain)) return plain;
    // Sizes are cut to whole pixels and raised to at least 8, so a zero or negative box still
    // yields a picture that can be painted. The floor also keeps the upper limit of the radius
    // below at 4 or more.
    const int w = std::max(8, static_cast<int>(size.x)), h = std::max(8, static_cast<int>(size.y));
    // A corner can't be larger than half the shorter side. The 240x60 clock panel asks for 30 and
    // gets min(240, 60) / 2 = 30, which makes its ends full half circles; asking for 40 would also
    // give 30. The limits stay in order, as std::clamp requires, because that half is never under
    // 4.
    const int r = std::clamp(static_cast<int>(radius), 2, std::min(w, h) / 2);
    // The name is the cache key, so it must hold each value that changes the picture. ClockPanel
    // and ScorePanel are both 240x60 with radius 30: the first paints "UI_Panel_240x60r30" and the
    // second finds it. A new painting option would have to go into the name too, or two different
    // panels would share one sprite.
    const std::string name = "UI_Panel_" + std::to_string(w) + "x" + std::to_string(h) + "r" + std::to_string(r);
    if (const rv::ui::Sprite* s = SpriteNamed(name.c_str())) return s;
    return rv::ui::Sprite::Create(name, content::Icons::Panel(w, h, r));
}

// The position is an offset from the anchor point to the centre of the box, with y pointing up. At
// kTop, {0, -44} with height 60 puts the upper edge 14 units below the top of the parent.
GameObject* Box(const std::string& name, Transform* parent, vec2 anchor, vec2 pos, vec2 size) {
    GameObject* g = RectTransform::CreateUiObject(name, parent);
    RectTransform::Of(g)->SetBox(anchor, pos, size);
    return g;
}

// Follows the parent's size instead of having its own. A null parent makes a root object, which is
// how Build creates the canvas when it is given none.
GameObject* Fill(const std::string& name, Transform* parent) {
    GameObject* g = RectTransform::CreateUiObject(name, parent);
    RectTransform::Of(g)->Stretch();
    return g;
}

// Without a sprite name the image is a flat colour, as in the dim layers of the dialogs. The image
// takes touches unless the caller turns raycastTarget off, so decoration lying over a button has
// to do that.
rv::ui::Image* AddImage(GameObject* g, vec4 color, const char* sprite = nullptr) {
    auto* img = g->AddComponent<rv::ui::Image>();
    img->color = color;
    if (sprite) img->SetSprite(SpriteNamed(sprite));
    return img;
}

// A rounded panel background in the object's own size.
rv::ui::Image* AddPanel(GameObject* g, vec4 color, float radius) {
    // The size is read from the object, so Box must have set it before this call. Resizing the
    // object afterwards does not repaint the panel: the picture made for the old size would be
    // stretched and its corners with it.
    auto* img = g->AddComponent<rv::ui::Image>();
    img->color = color;
    img->SetSprite(PanelSprite(RectTransform::Of(g)->sizeDelta, radius));
    return img;
}

// A picture that does not take touches (the button under it does), kept at its aspect.
rv::ui::Image* Icon(Transform* parent, vec2 pos, vec2 size, const char* sprite, vec4 color = kWhite) {
    GameObject* g = RectTransform::CreateUiObject("Icon", parent);
    RectTransform::Of(g)->SetBox({0.5f, 0.5f}, pos, size);
    auto* img = AddImage(g, color, sprite);
    img->preserveAspect = true;
    img->raycastTarget = false;
    return img;
}

// Labels ignore touches, so a press on a caption reaches the button or control that the label lies
// on.
rv::ui::Text* Label(const std::string& name, Transform* parent, vec2 anchor, vec2 pos, vec2 size,
                    const std::string& text, int fontSize, rv::ui::TextAnchor align = rv::ui::TextAnchor::MiddleCenter,
                    vec4 color = kWhite) {
    GameObject* g = Box(name, parent, anchor, pos, size);
    auto* t = g->AddComponent<rv::ui::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->alignment = align;
    t->color = color;
    t->fontStyle = rv::ui::FontStyle::Bold;
    t->outline = true;
    t->outlineColor = {0, 0, 0, 0.55f};
    t->shadow = true;
    t->shadowColor = {0, 0, 0, 0.35f};
    t->shadowDistance = {2, -2};
    t->raycastTarget = false;
    return t;
}

// A push button with a background (a rounded panel unless a sprite is given), an optional
// icon child "Icon" and an optional caption child "Text"; with both, the icon leads.
rv::ui::Button* MakeButton(const std::string& name, Transform* parent, vec2 anchor, vec2 pos, vec2 size,
                           const std::string& caption, vec4 color, const char* sprite = nullptr,
                           const char* icon = nullptr) {
    GameObject* g = Box(name, parent, anchor, pos, size);
    // The corner radius is half the height, up to 24. An 84 high button gets min(42, 24) = 24,
    // while one of height 40 would get 20 and have round ends.
    auto* img = sprite ? AddImage(g, color, sprite) : AddPanel(g, color, std::min(size.y * 0.5f, 24.0f));
    auto* b = g->AddComponent<rv::ui::Button>();
    b->targetGraphic = img;
    const bool both = icon && !caption.empty();
    // Beside a caption the icon is half the button's height; alone it is half the shorter side, so
    // it also fits a narrow button. RESUME at 380x84 gets an icon of 42, the 92x92 pause button
    // one of 46.
    const float iconSize = both ? size.y * 0.5f : std::min(size.x, size.y) * 0.5f;
    rv::ui::Image* iconImg = icon ? Icon(g->transform(), {0, 0}, {iconSize, iconSize}, icon) : nullptr;
    if (!caption.empty()) {
        // The caption first gets the whole button as its box. That is final for a button without
        // an icon; with one, the text has to exist with its font size before its width can be
        // measured for the layout below.
        rv::ui::Text* t = Label("Text", g->transform(), kCenter, {0, 0}, size, caption, 30);
        if (both) {
            // Icon and caption centred as one group, the way the eye reads them.
            const float gap = 14, room = size.x - iconSize - gap - 24;
            // The text takes its measured width, but no more than the icon, the gap and 12 units
            // of margin on each side leave. For RESUME that is 380 - 42 - 14 - 24 = 300. The inner
            // max keeps the upper limit at 1 or more on a button too narrow for both, since
            // std::clamp needs its limits in order.
            const float textW = std::clamp(t->PreferredSize().x, 1.0f, std::max(1.0f, room));
            // Half of the group's width, to the left of the centre. With an icon of 42 and a text
            // of 120 the group is 42 + 14 + 120 = 176 wide, so left is -88, the icon's centre
            // lands at -67 and the text's at 28, and the text ends at +88.
            const float left = -(iconSize + gap + textW) * 0.5f;
            RectTransform::Of(iconImg->gameObject())->SetBox(kCenter, {left + iconSize * 0.5f, 0}, {iconSize, iconSize});
            // The box is 8 units wider than the text, 4 on each side, so rounding in the measured
            // width doesn't leave the caption short of room. The centre is unchanged by this.
            RectTransform::Of(t->gameObject())->SetBox(kCenter, {left + iconSize + gap + textW * 0.5f, 0}, {textW + 8, size.y});
        }
    }
    return b;
}

// A hold-down control; art sprites keep their aspect, tinted discs carry a caption.
rv::vehicle::TouchButton* MakeTouch(const std::string& name, Transform* parent, vec2 anchor, vec2 pos, vec2 size,
                                    const std::string& caption, const char* key, const char* altKey,
                                    const char* sprite = nullptr, vec4 color = kTouch) {
    GameObject* g = Box(name, parent, anchor, pos, size);
    auto* img = AddImage(g, color, sprite);
    img->preserveAspect = true;
    auto* b = g->AddComponent<rv::vehicle::TouchButton>();
    b->targetGraphic = img;
    b->keyName = key ? key : "";
    // A control may have no second key: the handbrake and NOS buttons pass null here, which is
    // stored as an empty name.
    b->altKeyName = altKey ? altKey : "";
    if (!caption.empty()) Label("Text", g->transform(), kCenter, {0, 0}, size, caption, 28);
    return b;
}

// Builds a full-screen dim root with a child "Panel" that holds the title bar. Callers put their
// content in PanelOf(root), in coordinates from the panel's centre. The dialog is returned active,
// so the caller hides it, or a parent of it, once it is filled.
GameObject* Dialog(const std::string& name, Transform* parent, vec2 size, const std::string& title) {
    GameObject* root = Fill(name, parent);
    AddImage(root, kDim);  // blocks touches to the HUD below
    GameObject* panel = Box("Panel", root->transform(), kCenter, {0, 0}, size);
    AddPanel(panel, kPanel, 30);
    // The bar is 28 narrower than the panel, which leaves 14 on each side. Its centre is 48 below
    // the top edge and its height 76, so it starts 10 below that edge.
    AddPanel(Box("TitleBar", panel->transform(), kTop, {0, -48}, {size.x - 28, 76}), kTitleBar, 22)->raycastTarget =
        false;
    Label("Title", panel->transform(), kTop, {0, -48}, {size.x - 40, 70}, title, 42);
    return root;
}

// Depends on the child name used in Dialog. Callers use the result without a null check, so pass
// only objects made by Dialog and change the name in both places.
Transform* PanelOf(GameObject* dialog) { return dialog->transform()->Find("Panel"); }

// A template, so each lambda goes to the button's listener list as it is. Handlers run long after
// Build has returned: they may refer to manager components but must not hold references to Build's
// own locals.
template <class F>
void OnClick(rv::ui::Button* b, F f) {
    b->onClick.AddListener(f);
}
}  // namespace

void DrivingSceneBuilder::RegisterSprites() {
    // Plain named sprites; the art registers pictures under the same names, replacing them
    // in place, so images keep pointing at the right sprite.
    static const char* const kNames[] = {"UI_SoundOn",   "UI_SoundOff", "UI_MusicOn",  "UI_MusicOff",
                                         "UI_ControlOn", "UI_ControlOff", "UI_Panel",  "UI_Round",
                                         "UI_Wheel",     "UI_Coin",     "UI_Pause",   "UI_Camera",
                                         "UI_Play",      "UI_Retry",    "UI_Home",    "UI_Video",
                                         "UI_ArrowLeft", "UI_ArrowRight", "UI_PedalGas", "UI_PedalBrake",
                                         "UI_ControlArrows", "UI_ControlSteering", "UI_ControlTilt",
                                         "UI_StarsOn", "UI_StarsOff"};
    // Names that already exist are left alone, so calling this again, or after the art has been
    // registered, does not overwrite a real picture with an empty one.
    for (const char* n : kNames)
        if (!rv::ui::Sprite::Find(n)) rv::ui::Sprite::Register(n, 0, {1, 1}, {0, 0, 1, 1});
}

// The order matters. Sprites come first because images look them up by name, then the managers,
// because button handlers refer to them, then the canvas with the HUD and the panels from back to
// front. The last part hands the finished objects to the managers.
DrivingSceneObjects DrivingSceneBuilder::Build(const DrivingSceneOptions& options) {
    RegisterSprites();
    DrivingSceneObjects o;

    // --- Managers ---------------------------------------------------------------------
    o.gamePlayManagerGO = GameObject::Create("GamePlayManager");
    auto* music = o.gamePlayManagerGO->AddComponent<rv::AudioSource>();
    music->clip = game::GameSounds::Get("GamePlayBgMusic");
    music->loop = true;
    music->volume = 0.45f;     // under the engine and the effects
    music->playOnAwake = true;  // enabling the source starts the loop
    music->SetEnabled(false);  // the start routine turns the music on when "BG" allows
    o.gamePlayManager = o.gamePlayManagerGO->AddComponent<GamePlayManager>();
    o.modeManagerGO = GameObject::Create("ModeManager");
    o.modeManager = o.modeManagerGO->AddComponent<ModeManager>();
    o.countdownGO = GameObject::Create("CountdownGraphical");
    o.countdownGraphical = o.countdownGO->AddComponent<CountdownGraphical>();
    o.mobileButtonsGO = GameObject::Create("MobileButtons");
    o.mobileButtons = o.mobileButtonsGO->AddComponent<MobileButtons>();

    // The click handlers capture gm by reference. As gm is itself a reference, they are bound to
    // the component and not to this local name, so they stay valid after Build returns for as long
    // as the component exists. The same holds for dc and ru further down.
    GamePlayManager& gm = *o.gamePlayManager;
    ModeManager& mm = *o.modeManager;
    // DrivingRig::FailHost picks either the chase camera's object or the cockpit rig, and the fail
    // camera is then looked up on that object. That is why each host gets its own
    // CameraFailManager. Both start disabled, as BeginFailView enables the one it needs at a
    // crash.
    if (options.chaseCamera) {
        gm.vehicleCamera = options.chaseCamera;
        o.chaseFailCamera = options.chaseCamera->gameObject()->AddComponent<CameraFailManager>();
        o.chaseFailCamera->crashSound = game::GameSounds::Get("Crash");
        o.chaseFailCamera->SetEnabled(false);
    }
    // The fail camera has to sit on the same object that is stored in mm.cameraParent, because
    // FailHost returns that object for the cockpit view and for VR. On a child or a parent of the
    // rig it would not be found, and a crash would log a warning instead of starting the view.
    if (options.cameraParent) {
        mm.cameraParent = options.cameraParent;
        o.cockpitFailCamera = options.cameraParent->AddComponent<CameraFailManager>();
        o.cockpitFailCamera->crashSound = game::GameSounds::Get("Crash");
        o.cockpitFailCamera->SetEnabled(false);
    }
    mm.cameraPivot = options.cameraPivot;
    mm.camera1 = options.camera1;
    mm.camera2 = options.camera2;

    // --- Canvas -----------------------------------------------------------------------
    o.canvas = options.canvas;
    // A canvas passed in is reused, and everything below is added after the children it already
    // has, so it draws over them.
    if (!o.canvas) {
        GameObject* c = Fill("Canvas", nullptr);
        o.canvas = c->AddComponent<rv::ui::Canvas>();
    }
    Transform* root = o.canvas->transform();

    // --- HUD --------------------------------------------------------------------------
    o.hud = Fill("HUD", root);
    // The HUD is added to the canvas before the panels, which puts it behind them. Whatever should
    // dim along with it must be a child of this object, since it is what the dimmer gets at the
    // end.
    Transform* hud = o.hud->transform();
    GameObject* clockBack = Box("ClockPanel", hud, kTop, {0, -44}, {240, 60});
    AddPanel(clockBack, kHudBack, 30);
    o.timeCountText = Label("timeCountText", clockBack->transform(), kCenter, {0, 0}, {230, 56}, "00:00:00", 36);
    GameObject* scoreBack = Box("ScorePanel", hud, kTopRight, {-150, -44}, {240, 60});
    AddPanel(scoreBack, kHudBack, 30);
    AddImage(Box("CoinIcon", scoreBack->transform(), {0, 0.5f}, {34, 0}, {46, 46}), kWhite, "UI_Coin")->raycastTarget =
        false;
    // The text is moved 22 to the right of the panel's centre to make room for the coin, whose 46
    // wide box covers 11 to 57 from the left edge.
    o.score3Text = Label("score3Text", scoreBack->transform(), kCenter, {22, 0}, {180, 56}, "0", 36,
                         rv::ui::TextAnchor::MiddleCenter, kGold);
    auto* pauseBtn = MakeButton("Btn_Pause", hud, kTopLeft, {64, -64}, {92, 92}, "", kDisc, "UI_Round", "UI_Pause");
    o.pauseBtn = pauseBtn->gameObject();
    OnClick(pauseBtn, [&gm] { gm.Pause(); });
    auto* camBtn = MakeButton("cameraBtn", hud, kTopRight, {-64, -140}, {92, 92}, "", kDisc, "UI_Round", "UI_Camera");
    o.cameraBtn = camBtn->gameObject();
    OnClick(camBtn, [&gm] { gm.ChangeCameraValue(); });
    o.destroyGoText = Label("destroyGoText", hud, kTop, {0, -120}, {800, 50}, "Smash the traffic with your shield!", 32,
                            rv::ui::TextAnchor::MiddleCenter, kGold)
                          ->gameObject();
    o.destroyGoText->SetActive(false);
    // The VR eyes' clocks, one per half of the screen.
    o.timeCountText1 = Label("timeCountText1", hud, {0.25f, 1}, {0, -40}, {200, 50}, "00:00", 34);
    // On the 1280 wide canvas the anchors 0.25 and 0.75 lie at x = 320 and 960, the middle of each
    // 640 wide half. The VR scores and the VR end text use the same two anchors.
    o.timeCountText2 = Label("timeCountText2", hud, {0.75f, 1}, {0, -40}, {200, 50}, "00:00", 34);
    o.timeCountText1->gameObject()->SetActive(false);
    o.timeCountText2->gameObject()->SetActive(false);
    o.countdown = Label("countdown", hud, kCenter, {0, 60}, {400, 220}, "3", 160, rv::ui::TextAnchor::MiddleCenter,
                        kGold);

    // --- Driving controls -----------------------------------------------------------------
    o.gameControllerGO = Fill("gameControllerGO", hud);
    Transform* pad = o.gameControllerGO->transform();
    // The arrows, the wheel and the tilt brake share the lower left corner and overlap: the left
    // arrow covers x 35 to 185, the wheel 60 to 340 and the tilt brake 35 to 225. They are
    // alternatives, one set for each control type. Build leaves them all active, so the choice has
    // to be made after it.
    o.leftButton = MakeTouch("leftButton", pad, kBottomLeft, {110, 120}, {150, 150}, "", "Left", "A", "UI_ArrowLeft");
    o.rightButton = MakeTouch("rightButton", pad, kBottomLeft, {290, 120}, {150, 150}, "", "Right", "D",
                              "UI_ArrowRight");
    o.steeringWheel = Box("Steeringbtn", pad, kBottomLeft, {200, 170}, {280, 280})
                          ->AddComponent<rv::vehicle::SteeringWheelWidget>();
    AddImage(o.steeringWheel->gameObject(), kTouch, "UI_Wheel")->preserveAspect = true;
    o.steeringWheel->axisName = "Horizontal";
    o.Steeringbtn = o.steeringWheel->gameObject();
    o.gasButton = MakeTouch("gasButton", pad, kBottomRight, {-110, 140}, {150, 200}, "", "Up", "W", "UI_PedalGas");
    o.gasButton->gamepadAxis = "Race";
    o.brakeButton = MakeTouch("brakeButton", pad, kBottomRight, {-290, 110}, {150, 150}, "", "Down", "S",
                              "UI_PedalBrake");
    o.brakeButton->gamepadAxis = "Brake";
    // Has the same keys as brakeButton and, below, the same gamepad axis, so braking by key or pad
    // does not depend on which of the two is shown.
    o.TiltBrakeButton = MakeTouch("TiltBrakeButton", pad, kBottomLeft, {130, 120}, {190, 150}, "", "Down", "S",
                                  "UI_PedalBrake");
    o.TiltBrakeButton->gamepadAxis = "Brake";
    // No picture says "handbrake" or "boost" at a glance: tinted discs with short captions.
    o.handbrakeButton = MakeTouch("handbrakeButton", pad, kBottomRight, {-450, 90}, {110, 110}, "HAND", "Space",
                                  nullptr, "UI_Round", kHand);
    o.NOSButton = MakeTouch("NOSButton", pad, kBottomRight, {-110, 330}, {120, 120}, "NOS", "LeftShift", nullptr,
                            "UI_Round", kNos);
    o.vrGameControllerGO = Fill("vrGameControllerGO", hud);
    o.score4Text = Label("score4Text", o.vrGameControllerGO->transform(), {0.25f, 1}, {0, -90}, {200, 50}, "0", 34,
                         rv::ui::TextAnchor::MiddleCenter, kGold);
    o.score5Text = Label("score5Text", o.vrGameControllerGO->transform(), {0.75f, 1}, {0, -90}, {200, 50}, "0", 34,
                         rv::ui::TextAnchor::MiddleCenter, kGold);
    o.vrGameControllerGO->SetActive(false);

    // --- Loading overlay (under the pause panel, which draws on top) -----------------------------
    o.loadingAdsGo = Fill("loadingAdsGo", root);
    // Dims the picture lightly but lets touches through, so what lies under it stays usable while
    // it shows.
    AddImage(o.loadingAdsGo, {0, 0, 0, 0.35f})->raycastTarget = false;
    Label("Text", o.loadingAdsGo->transform(), kBottomRight, {-160, 40}, {300, 50}, "Loading...", 28);
    auto* selfHide = o.loadingAdsGo->AddComponent<SetMeFalse>();
    selfHide->timeToFalse = 0.75f;
    o.loadingAdsGo->SetActive(false);

    // --- Pause panel ------------------------------------------------------------------
    o.pauseMenu = Dialog("pauseMenu", root, {780, 610}, "PAUSED");
    // Positions in the panel count from its centre. It is 610 high, so its lower edge is at -305,
    // and the bottom buttons at -240 with height 80 end at -280, 25 above it.
    Transform* pp = PanelOf(o.pauseMenu);
    auto* resume = MakeButton("Btn_Resume", pp, kCenter, {0, 165}, {380, 84}, "RESUME", kGreen, nullptr, "UI_Play");
    // Resuming calls the same Pause as the HUD's pause button, so that method has to work in both
    // directions.
    OnClick(resume, [&gm] { gm.Pause(); });
    auto* retry = MakeButton("Btn_Retry", pp, kCenter, {-175, -240}, {310, 80}, "RESTART", kBlue, nullptr, "UI_Retry");
    OnClick(retry, [&gm] { gm.Retry(); });
    auto* menu = MakeButton("Btn_Menu", pp, kCenter, {175, -240}, {310, 80}, "MENU", kGrey, nullptr, "UI_Home");
    OnClick(menu, [&gm] { gm.MenuMethod(); });
    // The switches' own images change picture, so their discs sit behind them as siblings.
    AddImage(Box("SoundBack", pp, kCenter, {-70, 60}, {100, 100}), kSlot, "UI_Round")->raycastTarget = false;
    AddImage(Box("MusicBack", pp, kCenter, {70, 60}, {100, 100}), kSlot, "UI_Round")->raycastTarget = false;
    // The sprite goes on the button's own image, which is then fetched into o.soundImg so the
    // manager can swap the on and off pictures. The touch area is this 64x64 image and not the
    // 100x100 disc behind it, which ignores touches.
    auto* soundBtn = MakeButton("soundImg", pp, kCenter, {-70, 60}, {64, 64}, "", kWhite, "UI_SoundOn");
    o.soundImg = soundBtn->gameObject()->GetComponent<rv::ui::Image>();
    o.soundImg->preserveAspect = true;
    OnClick(soundBtn, [&gm] { gm.soundButtonClick(); });
    auto* musicBtn = MakeButton("musicImg", pp, kCenter, {70, 60}, {64, 64}, "", kWhite, "UI_MusicOn");
    o.musicImg = musicBtn->gameObject()->GetComponent<rv::ui::Image>();
    o.musicImg->preserveAspect = true;
    OnClick(musicBtn, [&gm] { gm.musicButonClick(); });
    Label("ControlsLabel", pp, kCenter, {0, -18}, {600, 40}, "CONTROLS", 26, rv::ui::TextAnchor::MiddleCenter,
          {0.75f, 0.82f, 0.95f, 1});
    // One row for each control type. The type is the number given to PauseControllerTypeSet, and
    // it also selects the output fields filled at the end of the loop, so the two must agree.
    struct Choice {
        const char* button;
        const char* image;
        const char* caption;
        const char* icon;
        float x;
        int type;
    };
    // The buttons are 150 wide and 180 apart, which leaves a gap of 30 between neighbours.
    const Choice choices[] = {{"BtnArrow", "ArrowImg", "ARROWS", "UI_ControlArrows", -180, 0},
                              {"BtnSteering", "SteeringImg", "WHEEL", "UI_ControlSteering", 0, 1},
                              {"BtnTilt", "TiltImg", "TILT", "UI_ControlTilt", 180, 2}};
    const vec2 choiceSize{150, 118};
    for (const Choice& c : choices) {
        // The button's own image is the dark slot. The mark is a separate child, 8 smaller in each
        // direction, so a rim of 4 stays visible and the manager can change the mark's picture
        // without touching the button's background.
        auto* b = MakeButton(c.button, pp, kCenter, {c.x, -105}, choiceSize, "", kSlot);
        // The mark (chosen: green, else grey) fills the button; the control's picture and
        // name sit on it.
        auto* mark = AddImage(Box(c.image, b->transform(), kCenter, {0, 0}, choiceSize - vec2(8)), kWhite,
                              "UI_ControlOff");
        mark->raycastTarget = false;
        Icon(b->transform(), {0, 16}, {62, 62}, c.icon);
        Label("Text", b->transform(), kBottom, {0, 24}, {choiceSize.x, 30}, c.caption, 21);
        // Copied so the handler can capture it by value. The row c belongs to an array that ends
        // with Build, and a reference to it would be dead by the time of the first click.
        const int type = c.type;
        OnClick(b, [&gm, type] { gm.PauseControllerTypeSet(type); });
        // The comma joins two assignments under one if, so the button and its mark are stored
        // together.
        if (c.type == 0) o.BtnArrow = b, o.ArrowImg = mark;
        if (c.type == 1) o.BtnSteering = b, o.SteeringImg = mark;
        if (c.type == 2) o.BtnTilt = b, o.TiltImg = mark;
    }
    o.VrControlMessage = Label("VrControlMessage", pp, kCenter, {0, -180}, {700, 36},
                               "Tilt steering is used in VR", 24, rv::ui::TextAnchor::MiddleCenter, kGold)
                             ->gameObject();
    o.VrControlMessage->SetActive(false);
    o.pauseMenu->SetActive(false);

    // --- Revive offer -------------------------------------------------------------------
    o.RevieDialouge = Dialog("RevieDialouge", root, {640, 420}, "CONTINUE?");
    Transform* rp = PanelOf(o.RevieDialouge);
    Label("Text", rp, kCenter, {0, 55}, {560, 50}, "Watch a video to keep driving", 28);
    // The dark back is 8 larger than the bar in both directions and comes before it, which gives
    // the bar a rim of 4. The radii 21 and 17 are half of the heights 42 and 34, so both have
    // round ends.
    AddPanel(Box("LifeChanceBack", rp, kCenter, {0, -15}, {508, 42}), kSlot, 21);
    o.LifeChance = AddPanel(Box("LifeChance", rp, kCenter, {0, -15}, {500, 34}), kGold, 17);
    // A filled image is cut off at its fill amount instead of being squeezed, so the bar can
    // shrink without a change to its box.
    o.LifeChance->type = rv::ui::Image::Type::Filled;
    o.LifeChance->fillMethod = rv::ui::Image::FillMethod::Horizontal;
    auto* revive = MakeButton("Btn_Revive", rp, kCenter, {0, -120}, {360, 90}, "REVIVE", kGreen, nullptr, "UI_Video");
    OnClick(revive, [&gm] { gm.LifeRewardVideoCall(); });
    o.RevieDialouge->SetActive(false);

    // --- End dialogs -------------------------------------------------------------------
    o.endDialog = Dialog("endDialog", root, {680, 480}, "RUN OVER");
    Transform* ep = PanelOf(o.endDialog);
    AddPanel(Box("EarnedRow", ep, kCenter, {0, 70}, {560, 60}), kSlot, 16)->raycastTarget = false;
    AddPanel(Box("TotalRow", ep, kCenter, {0, 0}, {560, 60}), kSlot, 16)->raycastTarget = false;
    Icon(ep, {40, 70}, {40, 40}, "UI_Coin");
    Icon(ep, {40, 0}, {40, 40}, "UI_Coin");
    Label("EarnedLabel", ep, kCenter, {-120, 70}, {280, 50}, "EARNED", 30);
    o.score2Text = Label("score2Text", ep, kCenter, {140, 70}, {240, 50}, "0", 36, rv::ui::TextAnchor::MiddleCenter,
                         kGold);
    Label("TotalLabel", ep, kCenter, {-120, 0}, {280, 50}, "TOTAL COINS", 30);
    o.score1Text = Label("score1Text", ep, kCenter, {140, 0}, {240, 50}, "0", 36, rv::ui::TextAnchor::MiddleCenter,
                         kGold);
    OnClick(MakeButton("Btn_Retry", ep, kCenter, {-150, -140}, {260, 84}, "RETRY", kGreen, nullptr, "UI_Retry"),
            [&gm] { gm.Retry(); });
    OnClick(MakeButton("Btn_Menu", ep, kCenter, {150, -140}, {260, 84}, "MENU", kGrey, nullptr, "UI_Home"),
            [&gm] { gm.MenuMethod(); });
    o.endDialog->SetActive(false);

    o.endDialog_VR = Fill("endDialog_VR", root);
    // The VR end screen is a plain dim layer with the text repeated for each eye. It has no Panel
    // child, so PanelOf does not work on it, and it has no buttons.
    AddImage(o.endDialog_VR, kDim);
    Label("Text1", o.endDialog_VR->transform(), {0.25f, 0.5f}, {0, 0}, {560, 80}, "RUN OVER", 48);
    Label("Text2", o.endDialog_VR->transform(), {0.75f, 0.5f}, {0, 0}, {560, 80}, "RUN OVER", 48);
    o.endDialog_VR->SetActive(false);

    // --- Double coins and its finish menu -------------------------------------------------------
    o.DoubleCoin = Fill("DoubleCoin", root);
    // DoubleCoin is a full-screen holder without an image: it neither dims nor blocks touches
    // itself. The offer and the finish menu are its children, so neither can show while the holder
    // is inactive.
    o.kestorDoubleCoin = o.DoubleCoin->AddComponent<KestorDoubleCoin>();
    KestorDoubleCoin& dc = *o.kestorDoubleCoin;
    GameObject* offer = Dialog("DoubleCoinDialouge", o.DoubleCoin->transform(), {700, 460}, "DOUBLE YOUR COINS?");
    Transform* op = PanelOf(offer);
    // The caption is left empty because MakeButton would centre it. These two buttons need a small
    // caption above and a large number below, so they add their own labels.
    auto* single = MakeButton("Btn_Single", op, kCenter, {-160, -60}, {280, 150}, "", kGrey);
    Label("Caption", single->transform(), kTop, {0, -30}, {260, 40}, "COLLECT", 26);
    dc.SingleScore = Label("SingleScore", single->transform(), kCenter, {0, -15}, {260, 70}, "0", 48,
                           rv::ui::TextAnchor::MiddleCenter, kGold);
    OnClick(single, [&dc] { dc.CancelDialouge(); });
    auto* dbl = MakeButton("Btn_DoubleCoin", op, kCenter, {160, -60}, {280, 150}, "", kGreen);
    Label("Caption", dbl->transform(), kTop, {0, -30}, {260, 40}, "WATCH VIDEO", 26);
    dc.DoubleScore = Label("DoubleScore", dbl->transform(), kCenter, {0, -15}, {260, 70}, "0", 48,
                           rv::ui::TextAnchor::MiddleCenter, kGold);
    OnClick(dbl, [&dc] { dc.WatchVideoDoublCoin(); });
    offer->AddComponent<KestorSelfDisable>();
    // Build leaves the offer active and hides only its parent, while finishMenu is hidden by
    // itself. As built, switching on DoubleCoin therefore brings up the offer and not the finish
    // menu.
    dc.DoubleCoinDialouge = offer;

    o.finishMenu = Dialog("finishMenu", o.DoubleCoin->transform(), {680, 500}, "RUN COMPLETE");
    Transform* fp = PanelOf(o.finishMenu);
    AddPanel(Box("EarnedRow", fp, kCenter, {0, 80}, {560, 60}), kSlot, 16)->raycastTarget = false;
    AddPanel(Box("TotalRow", fp, kCenter, {0, 10}, {560, 60}), kSlot, 16)->raycastTarget = false;
    Icon(fp, {40, 80}, {40, 40}, "UI_Coin");
    Icon(fp, {40, 10}, {40, 40}, "UI_Coin");
    Label("EarnedLabel", fp, kCenter, {-120, 80}, {280, 50}, "EARNED", 30);
    dc.GameCompleteEarnScore = Label("GameCompleteEarnScore", fp, kCenter, {140, 80}, {240, 50}, "", 36,
                                     rv::ui::TextAnchor::MiddleCenter, kGold);
    Label("TotalLabel", fp, kCenter, {-120, 10}, {280, 50}, "TOTAL COINS", 30);
    dc.GameCompleteTotalScore = Label("GameCompleteTotalScore", fp, kCenter, {140, 10}, {240, 50}, "0", 36,
                                      rv::ui::TextAnchor::MiddleCenter, kGold);
    GameObject* top = Label("TopScore", fp, kTopRight, {-90, -40}, {170, 44}, "NEW BEST!", 28,
                            rv::ui::TextAnchor::MiddleCenter, kGold)
                          ->gameObject();
    top->SetActive(false);
    dc.TopScore = top;
    OnClick(MakeButton("Btn_Retry", fp, kCenter, {-150, -150}, {260, 84}, "RETRY", kGreen, nullptr, "UI_Retry"),
            [&gm] { gm.Retry(); });
    OnClick(MakeButton("Btn_Menu", fp, kCenter, {150, -150}, {260, 84}, "MENU", kGrey, nullptr, "UI_Home"),
            [&gm] { gm.MenuMethod(); });
    o.finishMenu->SetActive(false);
    dc.finishMenu = o.finishMenu;

    // --- Error dialogs (they close themselves, in real time) ------------------------------------
    // A message, not a choice: it takes no touches, so the finish menu under it stays usable.
    auto errorDialog = [&](const char* name, const char* message) {
        GameObject* d = Dialog(name, root, {640, 300}, "SORRY");
        // Two images have to let touches through, this dim layer and the panel on the next line.
        // The title bar and the labels already ignore them, so nothing in the dialog is left to
        // catch a press.
        d->GetComponent<rv::ui::Image>()->raycastTarget = false;
        PanelOf(d)->gameObject()->GetComponent<rv::ui::Image>()->raycastTarget = false;
        Label("Text", PanelOf(d), kCenter, {0, -20}, {580, 100}, message, 30);
        auto* close = d->AddComponent<SetSpecificFalse>();
        close->targetGO = d;
        close->FalseTimeEnable = 2;
        close->statusEnable = false;
        d->SetActive(false);
        return d;
    };
    // Created under the canvas root after DoubleCoin, so the messages draw over the offer and the
    // finish menu.
    o.RewardErrorDialouge = errorDialog("RewardErrorDialouge", "No video is available right now");
    o.WifiErrorDialouge = errorDialog("WifiErrorDialouge", "No internet connection");
    // The game manager and the double-coin component share the same two dialogs, so a message
    // looks alike whichever of them shows it.
    dc.RewardErrorDialouge = o.RewardErrorDialouge;
    dc.WifiErrorDialouge = o.WifiErrorDialouge;
    o.DoubleCoin->SetActive(false);

    // --- Rate us ---------------------------------------------------------------------------
    o.RateUsDialouge = Dialog("RateUsDialouge", root, {720, 480}, "ENJOYING ROADVANE?");
    o.rateUsManager = o.RateUsDialouge->AddComponent<RateUsManager>();
    RateUsManager& ru = *o.rateUsManager;
    Transform* up = PanelOf(o.RateUsDialouge);
    // Five star icons; the gold row over the empty one is filled to the chosen star.
    const vec2 starsSize{500, 125};
    AddImage(Box("StarBack", up, kCenter, {0, 55}, starsSize), kWhite, "UI_StarsOff")->raycastTarget = false;
    ru.starFillingValue = AddImage(Box("starFillingValue", up, kCenter, {0, 55}, starsSize), kWhite, "UI_StarsOn");
    ru.starFillingValue->raycastTarget = false;
    ru.starFillingValue->type = rv::ui::Image::Type::Filled;
    ru.starFillingValue->fillMethod = rv::ui::Image::FillMethod::Horizontal;
    // Starts empty, so no star looks chosen before the first tap. Both rows have the same box, so
    // the gold stars lie exactly over the empty ones wherever the fill is cut.
    ru.starFillingValue->SetFillAmount(0);
    // The centres run from -200 to 200 in steps of 100, and each area is 100 wide, so the five
    // cover -250 to 250, the full 500 of the star row. The colour has alpha 0: the areas are
    // invisible but still receive touches.
    for (int i = 1; i <= 5; ++i) {
        // A clear touch area over each star.
        auto* star = MakeButton("Btn_Star" + std::to_string(i), up, kCenter, {-200.0f + 100.0f * (i - 1), 55},
                                {100, 125}, "", {1, 1, 1, 0}, "UI_Round");
        // Star i stands for i fifths of the row. Star 3 gives 0.6, which on a 500 wide row is 300,
        // the right edge of the third star. The value is a local of this pass of the loop, so the
        // handler takes a copy.
        const float value = static_cast<float>(i) / 5.0f;
        OnClick(star, [&ru, value] { ru.starBtnClick(value); });
    }
    ru.statusText = Label("statusText", up, kCenter, {0, -40}, {660, 70}, "How many stars would you give us?", 26);
    // RATE US and FEEDBACK have the same box, so at most one of them may be shown at a time. Both
    // start hidden and are handed to the manager as objects it can switch on.
    auto* rate = MakeButton("Btn_RateNow", up, kCenter, {-150, -150}, {260, 80}, "RATE US", kGreen);
    OnClick(rate, [&ru] { ru.rateNowBtnClick(); });
    rate->gameObject()->SetActive(false);
    ru.rateUsBtn = rate->gameObject();
    auto* feedback = MakeButton("Btn_Feedback", up, kCenter, {-150, -150}, {260, 80}, "FEEDBACK", kBlue);
    OnClick(feedback, [&ru] { ru.SendEmail(); });
    feedback->gameObject()->SetActive(false);
    ru.feedBackBtn = feedback->gameObject();
    OnClick(MakeButton("Btn_Close", up, kCenter, {150, -150}, {260, 80}, "LATER", kGrey),
            [&ru] { ru.rateUsCloseBtnClick(); });
    o.RateUsDialouge->SetActive(false);

    // --- Wiring -------------------------------------------------------------------------
    gm.cameraBtn = o.cameraBtn;
    gm.destroyGoText = o.destroyGoText;
    gm.pauseMenu = o.pauseMenu;
    gm.soundImg = o.soundImg;
    gm.musicImg = o.musicImg;
    gm.SteeringImg = o.SteeringImg;
    gm.ArrowImg = o.ArrowImg;
    gm.TiltImg = o.TiltImg;
    gm.BtnSteering = o.BtnSteering;
    gm.BtnArrow = o.BtnArrow;
    gm.BtnTilt = o.BtnTilt;
    // The on and off pictures are looked up once and kept as pointers. They stay right when art
    // arrives later because a registered sprite is replaced in place.
    gm.soundOnSprite = SpriteNamed("UI_SoundOn");
    gm.soundOFfSprite = SpriteNamed("UI_SoundOff");
    gm.musicOnSprite = SpriteNamed("UI_MusicOn");
    gm.musicOffSprite = SpriteNamed("UI_MusicOff");
    gm.Control_On = SpriteNamed("UI_ControlOn");
    gm.Control_Off = SpriteNamed("UI_ControlOff");
    gm.VrControlMessage = o.VrControlMessage;
    gm.loadingAdsGo = o.loadingAdsGo;
    gm.gameControllerGO = o.gameControllerGO;
    gm.vrGameControllerGO = o.vrGameControllerGO;
    gm.Steeringbtn = o.Steeringbtn;
    gm.endDialog = o.endDialog;
    gm.endDialog_VR = o.endDialog_VR;
    gm.RevieDialouge = o.RevieDialouge;
    gm.DoubleCoin = o.DoubleCoin;
    gm.RewardErrorDialouge = o.RewardErrorDialouge;
    gm.WifiErrorDialouge = o.WifiErrorDialouge;
    gm.RateUsDialouge = o.RateUsDialouge;
    gm.LifeChance = o.LifeChance;
    // The numbers do not follow the screen order: score1Text is the total and score2Text the
    // earned coins of the end dialog, score3Text is the HUD score, and score4Text and score5Text
    // are the left and right halves in VR.
    gm.score1Text = o.score1Text;
    gm.score2Text = o.score2Text;
    gm.score3Text = o.score3Text;
    gm.score4Text = o.score4Text;
    gm.score5Text = o.score5Text;
    gm.timeCountText = o.timeCountText;
    gm.timeCountText1 = o.timeCountText1;
    gm.timeCountText2 = o.timeCountText2;
    // For parking the manager gets a list with the driving controls, the camera button and the
    // clock text. Otherwise the list is left as the component made it.
    if (options.parking) gm.objectNeedToDisable = {o.gameControllerGO, o.cameraBtn, o.timeCountText->gameObject()};

    // While any panel is up the HUD under it is dimmed and takes no touches.
    o.hudDimmer = o.canvas->gameObject()->AddComponent<HudDimmer>();
    // The list names the DoubleCoin holder, which stands for both the offer and the finish menu
    // inside it. The loading overlay is not listed, so it does not count as a panel. A new
    // top-level dialog has to be added here, or the HUD under it stays lit and touchable.
    for (GameObject* panel : {o.pauseMenu, o.RevieDialouge, o.endDialog, o.endDialog_VR, o.DoubleCoin,
                              o.RewardErrorDialouge, o.WifiErrorDialouge, o.RateUsDialouge})
        o.hudDimmer->panels.emplace_back(panel);
    // Handing over the HUD root covers the clock, score, buttons and driving controls together, so
    // new HUD children need no entry of their own.
    o.hudDimmer->AddControl(o.hud);

    // The countdown gets whole objects, apart from its text, while MobileButtons below gets the
    // control components themselves.
    CountdownGraphical& cd = *o.countdownGraphical;
    cd.countdown = o.countdown;
    cd.steeringWheel = o.Steeringbtn;
    cd.time = o.timeCountText->gameObject();
    cd.score = o.score3Text->gameObject();
    cd.pause = o.pauseBtn;
    cd.Gas = o.gasButton->gameObject();
    cd.Brake = o.brakeButton->gameObject();

    MobileButtons& mb = *o.mobileButtons;
    mb.gasButton = o.gasButton;
    mb.brakeButton = o.brakeButton;
    mb.TiltBrakeButton = o.TiltBrakeButton;
    mb.leftButton = o.leftButton;
    mb.rightButton = o.rightButton;
    mb.handbrakeButton = o.handbrakeButton;
    mb.NOSButton = o.NOSButton;
    mb.steeringWheel = o.steeringWheel;
    return o;
}
