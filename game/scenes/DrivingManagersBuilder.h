// The driving scene's manager objects, named after their managers: "GamePlayManager" (with
// the gameplay music source), "ModeManager", "CountdownGraphical" and "MobileButtons", and
// the crash cameras (CameraFailManager, off) on the chase camera and the cockpit rig given.
#pragma once

namespace rv {
class GameObject;
}

namespace game {

class GamePlayManager;
class ModeManager;
class CountdownGraphical;
class MobileButtons;
class CameraFailManager;
struct DrivingSceneOptions;

struct DrivingManagers {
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
};

class DrivingManagersBuilder {
public:
    // Creates the managers and hands them the cameras of `options`.
    static DrivingManagers Build(const DrivingSceneOptions& options);
};

}  // namespace game
