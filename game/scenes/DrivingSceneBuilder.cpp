// The driving scene's HUD and managers, put together from their parts. Draw order is
// hierarchy order, so dialogs come last and sit on top.
#include "game/scenes/DrivingSceneBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/GamePrefs.h"
#include "game/driving/CountdownGraphical.h"
#include "game/driving/GamePlayManager.h"
#include "game/driving/HudDimmer.h"
#include "game/driving/MobileButtons.h"
#include "game/ui/UiKit.h"
#include "game/ui/UiSkin.h"
#include "kits/localization/LocalizedText.h"
#include "kits/vehicle/controls/SteeringWheelWidget.h"
#include "kits/vehicle/controls/TouchButton.h"

namespace game {

using rv::GameObject;

namespace {
// Assembles the driving scene in three steps: create the managers, build the UI parts under one
// canvas, then copy pointers to those parts into the managers. The managers come first because
// builders bind button clicks to GamePlayManager; the wiring waits because it needs the finished
// parts. DrivingSceneObjects carries the results between the steps and back to the caller. Outside
// parking scenes, VR mode also prepares the panels for both eyes.
const rv::ui::Sprite* SpriteNamed(const char* name) { return rv::ui::Sprite::Find(name); }

// Plain pointer copies, made once: call it after the last builder, since a part built later would
// not reach the manager. The sprites are looked up by name rather than taken from `o`.
void WireGamePlayManager(const DrivingSceneObjects& o, bool parking) {
    GamePlayManager& gm = *o.managers.gamePlayManager;
    gm.cameraBtn = o.hud.cameraBtn;
    gm.destroyGoText = o.hud.destroyGoText;
    gm.pauseMenu = o.pause.pauseMenu;
    gm.soundImg = o.pause.soundImg;
    gm.musicImg = o.pause.musicImg;
    gm.SteeringImg = o.pause.SteeringImg;
    gm.ArrowImg = o.pause.ArrowImg;
    gm.TiltImg = o.pause.TiltImg;
    gm.BtnSteering = o.pause.BtnSteering;
    gm.BtnArrow = o.pause.BtnArrow;
    gm.BtnTilt = o.pause.BtnTilt;
    gm.soundOnSprite = SpriteNamed("UI_SoundOn");
    gm.soundOFfSprite = SpriteNamed("UI_SoundOff");
    gm.musicOnSprite = SpriteNamed("UI_MusicOn");
    gm.musicOffSprite = SpriteNamed("UI_MusicOff");
    gm.Control_On = SpriteNamed("UI_ControlOn");
    gm.Control_Off = SpriteNamed("UI_ControlOff");
    gm.VrControlMessage = o.pause.VrControlMessage;
    gm.loadingAdsGo = o.pause.loadingAdsGo;
    gm.gameControllerGO = o.controls.gameControllerGO;
    gm.vrGameControllerGO = o.vrScores.controller;
    gm.Steeringbtn = o.controls.Steeringbtn;
    gm.endDialog = o.end.endDialog;
    gm.endDialog_VR = o.endDialog_VR;
    gm.RevieDialouge = o.revive.RevieDialouge;
    gm.DoubleCoin = o.doubleCoin.DoubleCoin;
    gm.RewardErrorDialouge = o.doubleCoin.RewardErrorDialouge;
    gm.WifiErrorDialouge = o.doubleCoin.WifiErrorDialouge;
    gm.RateUsDialouge = o.rateUs.RateUsDialouge;
    gm.LifeChance = o.revive.LifeChance;
    gm.score1Text = o.end.score1Text;
    gm.score2Text = o.end.score2Text;
    // `summary` sets the length, so newBest and the manager's two arrays need at least as many
    // entries: a summary of three uses indices 0 to 2 in all four.
    for (size_t i = 0; i < o.end.summary.size(); ++i) {
        gm.summaryTexts[i] = o.end.summary[i];
        gm.newBestMarks[i] = o.end.newBest[i];
    }
    for (size_t i = 0; i < o.end.missionTexts.size(); ++i) {
        gm.missionTexts[i] = o.end.missionTexts[i];
        gm.missionProgress[i] = o.end.missionProgress[i];
    }
    gm.score3Text = o.hud.score3Text;
    gm.score4Text = o.vrScores.left;
    gm.score5Text = o.vrScores.right;
    gm.timeCountText = o.hud.timeCountText;
    gm.timeCountText1 = o.hud.timeCountText1;
    gm.timeCountText2 = o.hud.timeCountText2;
    // Only parking scenes fill this list; elsewhere it stays as the manager made it. The clock's
    // entry is the label, not its plate.
    if (parking)
        gm.objectNeedToDisable = {o.controls.gameControllerGO, o.hud.cameraBtn,
                                  o.hud.timeCountText->gameObject()};
}

void WireCountdownAndControls(const DrivingSceneObjects& o) {
    CountdownGraphical& cd = *o.managers.countdownGraphical;
    cd.countdown = o.hud.countdown;
    cd.steeringWheel = o.controls.Steeringbtn;
    // The label's own object, a child of ClockPanel: switching it off would leave the plate on
    // screen.
    cd.time = o.hud.timeCountText->gameObject();
    cd.score = o.hud.score3Text->gameObject();
    cd.pause = o.hud.pauseBtn;
    cd.Gas = o.controls.gasButton->gameObject();
    cd.Brake = o.controls.brakeButton->gameObject();

    const DrivingControls& c = o.controls;
    MobileButtons& mb = *o.managers.mobileButtons;
    mb.gasButton = c.gasButton;
    mb.brakeButton = c.brakeButton;
    mb.TiltBrakeButton = c.TiltBrakeButton;
    mb.leftButton = c.leftButton;
    mb.rightButton = c.rightButton;
    mb.handbrakeButton = c.handbrakeButton;
    mb.NOSButton = c.NOSButton;
    mb.steeringWheel = c.steeringWheel;
}
}  // namespace

DrivingSceneObjects DrivingSceneBuilder::Build(const DrivingSceneOptions& options) {
    // Has to come before the builders and the wiring, which ask for sprites by name.
    UiSkin::RegisterStandIns();  // the HUD works without the art too
    const UiKit kit;
    DrivingSceneObjects o;
    o.managers = DrivingManagersBuilder::Build(options);
    // Refers to the component itself, not to `o`, so the click handlers that keep it do not depend
    // on `o`, which is returned by value.
    GamePlayManager& gm = *o.managers.gamePlayManager;

    o.canvas = options.canvas;
    if (!o.canvas) o.canvas = kit.Fill("Canvas", nullptr)->AddComponent<rv::ui::Canvas>();
    rv::Transform* root = o.canvas->transform();

    // The order of these calls decides what covers what: the HUD lies under the panels, and the
    // double-coin panel, built after the end dialog, covers it when both are up.
    o.hud = DrivingHudBuilder::Build(kit, root, gm);
    rv::Transform* hud = o.hud.hud->transform();
    o.controls = DrivingControlsBuilder::Build(kit, hud);
    o.vrScores = VrHudBuilder::Scores(kit, hud);
    o.pause = PausePanelBuilder::Build(kit, root, gm,
                                       options.parking);  // the loading overlay, then the panel over it
    o.revive = RunDialogsBuilder::Revive(kit, root, gm);
    o.end = RunDialogsBuilder::End(kit, root, gm);
    o.endDialog_VR = VrHudBuilder::EndDialog(kit, root);
    o.doubleCoin = DoubleCoinBuilder::Build(kit, root, gm);
    o.rateUs = RateUsBuilder::Build(kit, root);

    WireGamePlayManager(o, options.parking);
    // A viewer shows each eye one half of the screen: a panel across both would be cut in two.
    if (!options.parking && GamePrefs::VrMode())
        VrHudBuilder::ForBothEyes({o.pause.loadingAdsGo, o.pause.pauseMenu, o.revive.RevieDialouge,
                                   o.end.endDialog, o.doubleCoin.DoubleCoin, o.doubleCoin.RewardErrorDialouge,
                                   o.doubleCoin.WifiErrorDialouge, o.rateUs.RateUsDialouge});
    // While any panel is up the HUD under it is dimmed and takes no touches.
    o.hudDimmer = o.canvas->gameObject()->AddComponent<HudDimmer>();
    // loadingAdsGo is left out, so the dimmer does not count it as a panel. A new panel needs its
    // own entry here, apart from the ForBothEyes list.
    for (GameObject* panel :
         {o.pause.pauseMenu, o.revive.RevieDialouge, o.end.endDialog, o.endDialog_VR, o.doubleCoin.DoubleCoin,
          o.doubleCoin.RewardErrorDialouge, o.doubleCoin.WifiErrorDialouge, o.rateUs.RateUsDialouge})
        o.hudDimmer->panels.emplace_back(panel);
    // One entry covers the driving controls and the VR scores too, as they are children of the
    // HUD; the panels hang on the canvas beside it and are not dimmed with it.
    o.hudDimmer->AddControl(o.hud.hud);
    WireCountdownAndControls(o);
    return o;
}

}  // namespace game
