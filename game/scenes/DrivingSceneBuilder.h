// Builds the driving scene's managers and phone-landscape HUD (1280x720 canvas units) on
// the game's UI toolkit, one part per builder: the managers (DrivingManagersBuilder), the
// clock, score and round buttons (DrivingHudBuilder), the driving controls
// (DrivingControlsBuilder), the VR eyes' HUD (VrHudBuilder), the pause panel
// (PausePanelBuilder), the revive and end dialogs (RunDialogsBuilder), the coin doubling
// (DoubleCoinBuilder) and rate-us (RateUsBuilder). This file wires the parts into
// GamePlayManager, CountdownGraphical, MobileButtons and the HUD dimmer. Objects are named
// after the fields that refer to them; buttons carry names a script can click
// ("Btn_Pause", "Btn_Resume", ...).
#pragma once

#include "game/scenes/DoubleCoinBuilder.h"
#include "game/scenes/DrivingControlsBuilder.h"
#include "game/scenes/DrivingHudBuilder.h"
#include "game/scenes/DrivingManagersBuilder.h"
#include "game/scenes/PausePanelBuilder.h"
#include "game/scenes/RateUsBuilder.h"
#include "game/scenes/RunDialogsBuilder.h"
#include "game/scenes/VrHudBuilder.h"

namespace rv {
namespace ui {
class Canvas;
}
namespace vehicle {
class ChaseCamera;
}
}  // namespace rv

namespace game {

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

// What the builder made, part by part, in hierarchy order under the canvas.
struct DrivingSceneObjects {
    rv::ui::Canvas* canvas = nullptr;
    HudDimmer* hudDimmer = nullptr;  // on the canvas: dims the HUD under panels
    DrivingManagers managers;
    DrivingHud hud;            // "Canvas/HUD"
    DrivingControls controls;  // "Canvas/HUD/gameControllerGO"
    VrScores vrScores;         // "Canvas/HUD/vrGameControllerGO"
    PausePanel pause;          // "Canvas/loadingAdsGo", "Canvas/pauseMenu"
    ReviveDialog revive;       // "Canvas/RevieDialouge"
    EndDialog end;             // "Canvas/endDialog"
    rv::GameObject* endDialog_VR = nullptr;
    DoubleCoinPanel doubleCoin;  // "Canvas/DoubleCoin", "Canvas/...ErrorDialouge"
    RateUsDialog rateUs;         // "Canvas/RateUsDialouge"
};

class DrivingSceneBuilder {
public:
    // Creates every object of the driving scene's UI and managers (call inside a scene
    // build). The managers wake with the scene.
    // Sprites without art get plain stand-ins (UiSkin::RegisterStandIns).
    static DrivingSceneObjects Build(const DrivingSceneOptions& options = {});
};

}  // namespace game
