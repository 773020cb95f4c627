// The play set-up panel: phone screen or VR viewer and, in VR, head tilt or a connected
// gamepad (the gamepad dialog). Its next buttons start the run through the location
// selection's LoadingGame. The gamepad flags live for the process, not in the saves.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "glm/vec4.hpp"

namespace rv {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace rv
namespace game {

class LevelSelection;

class GamePlayModeSelection : public rv::Behaviour {
public:
    inline static rv::Handle<GamePlayModeSelection> Static;
    inline static bool gamePadConnectBool = false;   // VR play uses a gamepad (read by the driving input)
    inline static bool gamePadConnectCheck = false;  // the last gamepad test found one
    // "--gamepad": the gamepad test finds a pad whatever the device reports (scripted runs).
    inline static bool gamepadOverride = false;

    rv::Handle<LevelSelection> lvlSelection;
    rv::Handle<rv::GameObject> gameModeGo;  // the play set-up panel
    rv::Handle<rv::GameObject> vrTickBtn, nonVrTickBtn, headTickBtn, gamepadTickBtn, noGamePadConnect;
    rv::Handle<rv::ui::Image> vrBtn, nonVrBtn, headTiltBtn, gamePadVrBtn;
    glm::vec4 colorSelected{1.0f, 0.85f, 0.3f, 1.0f};
    glm::vec4 colorUnSelected{1.0f, 1.0f, 1.0f, 1.0f};
    rv::Handle<rv::GameObject> GamePadDialogue;
    rv::Handle<rv::ui::Text> gamePadStatusText;
    std::string lastStatus;  // the status line as the game words it ("GAMEPAD CONNECTED", ...)

    // The executable's switches: "--gamepad" chooses the gamepad for VR play.
    static void ApplyCommandLine(const std::vector<std::string>& switches);
    // The gamepad test's rule on the engine's joystick names: whether a pad counts as
    // connected, and the status line; `connected` unset means "leave the flags alone".
    struct PadStatus {
        int connected;  // 1 found, 0 none (clear the flags), -1 none (flags kept)
        const char* text;
    };
    static PadStatus JudgeJoysticks(const std::vector<std::string>& names);

    void vrGameModeBtnClick();
    void nonVrGameModeBtnClick();
    void PlayWithOutGamePad();
    void PlayWithGamePad();
    void GamePadStatusCheck();
    void nextBtnClick();
    void nextBtnClick2();
    void ShowStoredChoice();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "GamePlayModeSelection"; }

private:
    void Choose(rv::ui::Image* button, bool chosen) const;
    void Click();
    void SetStatus(const char* text);
};

}  // namespace game
