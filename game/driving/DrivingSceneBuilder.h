// Builds the driving scene's managers and phone-landscape HUD (1280x720 canvas units):
// the run clock and score, pause panel, countdown, driving controls, revive offer, end
// dialogs, double-coins and rate-us dialogs, error dialogs and the loading overlay, and
// wires the fields of GamePlayManager, ModeManager, CountdownGraphical, MobileButtons,
// KestorDoubleCoin and RateUsManager. Objects are named after the fields that refer to
// them; buttons carry names a script can click ("Btn_Pause", "Btn_Resume", ...).
#pragma once
#include <string>

namespace rv {
class GameObject;
class Transform;
namespace ui {
class Button;
class Canvas;
class Image;
class Text;
}  // namespace ui
namespace vehicle {
class ChaseCamera;
class TouchButton;
class SteeringWheelWidget;
}  // namespace vehicle
}  // namespace rv

class GamePlayManager;
class ModeManager;
class CountdownGraphical;
class MobileButtons;
class KestorDoubleCoin;
class RateUsManager;
class CameraFailManager;
class HudDimmer;

struct DrivingSceneOptions {
    // The UI goes under this canvas; null: the builder makes a root "Canvas".
    rv::ui::Canvas* canvas = nullptr;
    // Optional 3D parts the location scene made; the builder wires whatever is given.
    rv::vehicle::ChaseCamera* chaseCamera = nullptr;  // gets a disabled CameraFailManager
    rv::GameObject* cameraParent = nullptr;           // cockpit rig; gets a CameraFailManager
    rv::GameObject* cameraPivot = nullptr;
    rv::GameObject* camera1 = nullptr;
    rv::GameObject* camera2 = nullptr;
    // Parking-puzzle scenes: the driving controls are not built into objectNeedToDisable.
    bool parking = false;
};

struct DrivingSceneObjects {
    rv::ui::Canvas* canvas = nullptr;
    // Manager objects (named after the manager) and their components.
    rv::GameObject* gamePlayManagerGO = nullptr;
    GamePlayManager* gamePlayManager = nullptr;
    rv::GameObject* modeManagerGO = nullptr;
    ModeManager* modeManager = nullptr;
    rv::GameObject* countdownGO = nullptr;  // "CountdownGraphical"
    CountdownGraphical* countdownGraphical = nullptr;
    rv::GameObject* mobileButtonsGO = nullptr;
    MobileButtons* mobileButtons = nullptr;
    CameraFailManager* chaseFailCamera = nullptr;    // on the chase camera, if given
    CameraFailManager* cockpitFailCamera = nullptr;  // on the cockpit rig, if given

    // HUD.
    rv::GameObject* hud = nullptr;
    HudDimmer* hudDimmer = nullptr;  // on the canvas: dims the HUD under panels
    rv::ui::Text* countdown = nullptr;
    rv::ui::Text* timeCountText = nullptr;
    rv::ui::Text* timeCountText1 = nullptr;
    rv::ui::Text* timeCountText2 = nullptr;
    rv::ui::Text* score3Text = nullptr;
    rv::ui::Text* score4Text = nullptr;
    rv::ui::Text* score5Text = nullptr;
    rv::GameObject* destroyGoText = nullptr;
    rv::GameObject* cameraBtn = nullptr;   // "cameraBtn" (button)
    rv::GameObject* pauseBtn = nullptr;    // "Btn_Pause"

    // Driving controls.
    rv::GameObject* gameControllerGO = nullptr;
    rv::GameObject* vrGameControllerGO = nullptr;
    rv::GameObject* Steeringbtn = nullptr;
    rv::vehicle::TouchButton* gasButton = nullptr;
    rv::vehicle::TouchButton* brakeButton = nullptr;
    rv::vehicle::TouchButton* TiltBrakeButton = nullptr;
    rv::vehicle::TouchButton* leftButton = nullptr;
    rv::vehicle::TouchButton* rightButton = nullptr;
    rv::vehicle::TouchButton* handbrakeButton = nullptr;
    rv::vehicle::TouchButton* NOSButton = nullptr;
    rv::vehicle::SteeringWheelWidget* steeringWheel = nullptr;

    // Pause panel.
    rv::GameObject* pauseMenu = nullptr;
    rv::GameObject* VrControlMessage = nullptr;
    rv::ui::Image* soundImg = nullptr;
    rv::ui::Image* musicImg = nullptr;
    rv::ui::Image* ArrowImg = nullptr;
    rv::ui::Image* SteeringImg = nullptr;
    rv::ui::Image* TiltImg = nullptr;
    rv::ui::Button* BtnArrow = nullptr;
    rv::ui::Button* BtnSteering = nullptr;
    rv::ui::Button* BtnTilt = nullptr;

    // Dialogs.
    rv::GameObject* loadingAdsGo = nullptr;
    rv::GameObject* RevieDialouge = nullptr;
    rv::ui::Image* LifeChance = nullptr;
    rv::GameObject* endDialog = nullptr;
    rv::ui::Text* score1Text = nullptr;
    rv::ui::Text* score2Text = nullptr;
    rv::GameObject* endDialog_VR = nullptr;
    rv::GameObject* DoubleCoin = nullptr;
    KestorDoubleCoin* kestorDoubleCoin = nullptr;
    rv::GameObject* finishMenu = nullptr;
    rv::GameObject* RewardErrorDialouge = nullptr;
    rv::GameObject* WifiErrorDialouge = nullptr;
    rv::GameObject* RateUsDialouge = nullptr;
    RateUsManager* rateUsManager = nullptr;
};

class DrivingSceneBuilder {
public:
    // Creates every object of the driving scene's UI and managers (call inside a scene
    // build). The managers wake with the scene.
    static DrivingSceneObjects Build(const DrivingSceneOptions& options = {});
    // Registers the HUD's sprites (idempotent; done by Build).
    static void RegisterSprites();
};
