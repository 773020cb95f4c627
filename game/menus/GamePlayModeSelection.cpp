/*
 * Keeps the choice between phone and VR play, and between head tilt and gamepad, in step with the
 * ticks and button colours of the set-up panel. The screen choice is stored in the prefs, while
 * the gamepad choice lives in static flags. GamePadStatusCheck only finds out whether a pad is
 * there; PlayWithGamePad turns that finding into a choice. In phone play the next button starts
 * the run directly, and in VR it goes through the gamepad dialog first.
 */
#include "game/menus/GamePlayModeSelection.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameKeys.h"
#include "game/core/GamePrefs.h"
#include "game/core/events/NoxEvents.h"
#include "game/menus/LevelSelection.h"
#include "game/menus/MainMenu.h"
#include "game/menus/Menus.h"
#include "kits/localization/Localization.h"

namespace game {

void GamePlayModeSelection::ApplyCommandLine(const std::vector<std::string>& switches) {
    if (std::find(switches.begin(), switches.end(), "--gamepad") == switches.end()) return;
    gamepadOverride = true;
    gamePadConnectBool = true;
    rv::Log::Info("Play set-up: gamepad chosen for VR play (--gamepad)");
}

// No names give -1 and leave the flags as they were; a lone "uinput-fpc" gives 0 and clears them;
// any other single non-empty name gives 1.
GamePlayModeSelection::PadStatus GamePlayModeSelection::JudgeJoysticks(
    const std::vector<std::string>& names) {
    if (names.empty()) return {-1, "Gamepad DisConnected"};
    // With two or more names one may be the touch screen's device, but the rest still count as a
    // pad, so the names are not looked at.
    if (names.size() >= 2) return {1, "GAMEPAD CONNECTED"};
    // Some phones report their touch screen's input device as the only joystick.
    const std::string& n = names.front();
    if (n.empty() || n == "UINPUT-FPC" || n == "uinput-fpc") return {0, "Gamepad DisConnected"};
    return {1, "GAMEPAD CONNECTED"};
}

void GamePlayModeSelection::Awake() { Static = this; }
void GamePlayModeSelection::OnDestroy() {
    // Another panel may have registered itself in the meantime; only the current holder clears the
    // handle.
    if (Static.Get() == this) Static = nullptr;
}
void GamePlayModeSelection::OnEnable() { ShowStoredChoice(); }

void GamePlayModeSelection::Choose(rv::ui::Image* button, bool chosen) const {
    if (button) button->color = chosen ? colorSelected : colorUnSelected;
}

void GamePlayModeSelection::Click() { NoxEvents::PlaySingleShotSound.Raise("Click"); }

// The text is compared by content and doubles as the status code: anything but the two connected
// wordings shows as disconnected. lastStatus keeps the untranslated line whatever the language.
void GamePlayModeSelection::SetStatus(const char* text) {
    // The status lines in the player's language ("GAMEPAD CONNECTED" in English).
    const std::string_view line = text;
    const char* key = line == "GAMEPAD CONNECTED"       ? "Gamepad/Connected"
                      : line == "GAMEPAD NOT CONNECTED" ? "Gamepad/NotConnected"
                                                        : "Gamepad/Disconnected";
    lastStatus = text;
    if (auto* t = gamePadStatusText.Get()) t->SetText(rv::loc::Localization::Get(key));
}

static void SetActive(const rv::Handle<rv::GameObject>& g, bool on) {
    if (auto* o = g.Get()) o->SetActive(on);
}

void GamePlayModeSelection::ShowStoredChoice() {
    if (GamePrefs::VrMode()) {
        SetActive(vrTickBtn, true), SetActive(nonVrTickBtn, false);
        Choose(vrBtn.Get(), true);
        GamePadStatusCheck();
    } else {
        SetActive(vrTickBtn, false), SetActive(nonVrTickBtn, true);
        Choose(nonVrBtn.Get(), true);
        // Phone play drops any earlier gamepad choice, unless the command line asked for one.
        if (!gamepadOverride) gamePadConnectBool = false, gamePadConnectCheck = false;
    }
}

void GamePlayModeSelection::vrGameModeBtnClick() {
    GamePrefs::SetInt(GameKeys::VrMode, 1);
    MainMenu::VrBool = true;
    SetActive(vrTickBtn, true), SetActive(nonVrTickBtn, false);
    Choose(vrBtn.Get(), true), Choose(nonVrBtn.Get(), false);
    Click();
}

void GamePlayModeSelection::nonVrGameModeBtnClick() {
    // The very first phone run starts in the chase view.
    GamePrefs::ChooseFirstRunCamera();
    GamePrefs::SetInt(GameKeys::VrMode, 0);
    SetActive(vrTickBtn, false), SetActive(nonVrTickBtn, true);
    Choose(vrBtn.Get(), false), Choose(nonVrBtn.Get(), true);
    gamePadConnectBool = false;
    Click();
}

void GamePlayModeSelection::PlayWithOutGamePad() {
    // Only the choice is cleared. gamePadConnectCheck stays, since a pad can be connected without
    // being used.
    gamePadConnectBool = false;
    SetActive(headTickBtn, true), SetActive(gamepadTickBtn, false);
    Click();
    Choose(headTiltBtn.Get(), true), Choose(gamePadVrBtn.Get(), false);
}

void GamePlayModeSelection::PlayWithGamePad() {
    // The test runs first so that the branch below sees a pad plugged in or pulled out while the
    // dialog was open.
    GamePadStatusCheck();
    if (gamePadConnectCheck) {
        gamePadConnectBool = true;
        SetActive(headTickBtn, false), SetActive(gamepadTickBtn, true);
        Choose(headTiltBtn.Get(), false), Choose(gamePadVrBtn.Get(), true);
    } else {
        SetActive(noGamePadConnect, true);
        // This replaces the line GamePadStatusCheck has just written, and the earlier choice of
        // control stays in force.
        SetStatus("GAMEPAD NOT CONNECTED");
    }
    Click();
}

void GamePlayModeSelection::GamePadStatusCheck() {
    // SDL's device list as the engine keeps it: a pad plugged in a moment ago counts now.
    std::vector<std::string> names = rv::Input::GetJoystickNames();
    // With an empty device list the switch supplies a made-up name, which JudgeJoysticks accepts
    // like any other single pad.
    if (gamepadOverride && names.empty()) names.push_back("--gamepad");
    const PadStatus s = JudgeJoysticks(names);
    // A result of -1 matches neither test, so both flags keep their values and only the status
    // line changes.
    if (s.connected == 0) gamePadConnectBool = false, gamePadConnectCheck = false;
    if (s.connected == 1) gamePadConnectCheck = true;
    SetStatus(s.text);
}

// In VR the press opens the gamepad dialog in place of the set-up panel, or plays its tween if it
// is already up. The run itself is then left to another button.
void GamePlayModeSelection::nextBtnClick() {
    if (GamePrefs::VrMode()) {
        rv::GameObject* dialog = GamePadDialogue.Get();
        if (dialog && dialog->activeSelf()) {
            NoxEvents::PlayMenuTween.Raise("GamePadStatusPanel");
        } else {
            if (dialog) dialog->SetActive(true);
            SetActive(gameModeGo, false);
        }
        Menus::Set(MenuStates::GameModeStatus, MenuStates::GameMode);
        // The dialog opens on head tilt. The check below may report a pad but never sets this
        // flag, so the gamepad is used only after PlayWithGamePad.
        gamePadConnectBool = false;
        Choose(headTiltBtn.Get(), true), Choose(gamePadVrBtn.Get(), false);
        SetActive(gamepadTickBtn, false), SetActive(headTickBtn, true);
        SetActive(noGamePadConnect, false);
        GamePadStatusCheck();
    } else if (auto* lvl = lvlSelection.Get()) {
        lvl->LoadingGame();
    }
    Click();
}

// Starts the run without asking for the screen choice, so it also works from VR play, where
// nextBtnClick stops at the dialog.
void GamePlayModeSelection::nextBtnClick2() {
    if (auto* lvl = lvlSelection.Get()) lvl->LoadingGame();
}

}  // namespace game
