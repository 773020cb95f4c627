/*
 * Rebinds one key or pad button at a time. Wait records the action and device and starts a
 * capture; Update polls for the result, passes it to KeyBindings and redraws the texts. waiting_
 * holds the action index, or -1 when idle, and giving up a wait also cancels the capture.
 */
#include "game/menus/ControlsDialog.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/ui/Text.h"
#include "kits/localization/Localization.h"

namespace game {

namespace {
// Counts enabled dialogs across instances, so open() relies on each enable being paired with a
// disable.
int gOpen = 0;
constexpr int kActions = static_cast<int>(rv::InputAction::Count);
}  // namespace

bool ControlsDialog::open() { return gOpen > 0; }

void ControlsDialog::OnEnable() {
    ++gOpen;
    waiting_ = -1;
    Show("");
    Refresh();
}

void ControlsDialog::OnDisable() {
    --gOpen;
    if (waiting_ >= 0) rv::Input::CancelCapture();
    waiting_ = -1;
}

void ControlsDialog::Show(const std::string& key, const std::string& arg) {
    if (!status) return;
    std::string s = key.empty() ? std::string() : rv::loc::Localization::Get(key);
    // Only the first "{0}" is replaced; 3 is its length. "{0} taken" with "Space" gives "Space
    // taken".
    if (const auto at = s.find("{0}"); at != std::string::npos) s.replace(at, 3, arg);
    status->SetText(s);
}

void ControlsDialog::Refresh() {
    for (int i = 0; i < kActions; ++i) {
        const auto a = static_cast<rv::InputAction>(i);
        // The text lists may be shorter than the action count or have empty slots; those actions
        // are just not shown.
        if (i < static_cast<int>(keyTexts.size()) && keyTexts[i])
            keyTexts[i]->SetText(rv::SdlInput::DisplayName(rv::KeyBindings::Key(a)));
        const int pad = rv::KeyBindings::Pad(a);
        if (i < static_cast<int>(padTexts.size()) && padTexts[i])
            padTexts[i]->SetText(
                pad < 0 ? std::string("-")
                        : rv::InputAxisMap::ControllerButtonName(static_cast<rv::ControllerButton>(pad)));
    }
}

void ControlsDialog::Wait(int action, bool pad) {
    if (action < 0 || action >= kActions) return;
    // Pressing the waiting cell again gives up.
    if (waiting_ == action && waitingPad_ == pad) {
        rv::Input::CancelCapture();
        waiting_ = -1;
        Show("");
        return;
    }
    // Pressing another cell during a wait lands here too and simply moves the wait to that cell.
    waiting_ = action;
    waitingPad_ = pad;
    rv::Input::BeginCapture();
    Show(pad ? "Controls/PressButton" : "Controls/PressKey");
}

void ControlsDialog::ResetAll() {
    if (waiting_ >= 0) rv::Input::CancelCapture();
    waiting_ = -1;
    rv::KeyBindings::ResetDefaults();
    Show("Controls/Reset_Done");
    Refresh();
}

void ControlsDialog::Update() {
    if (waiting_ < 0) {
        // The back key closes this panel alone (the settings under it stay).
        if (rv::Input::GetKeyUp("Escape")) gameObject()->SetActive(false);
        return;
    }
    std::string key;
    int pad = -1;
    if (!rv::Input::TakeCapture(key, pad)) return;
    // Copied before waiting_ is cleared, since the binding below still needs the action.
    const auto a = static_cast<rv::InputAction>(waiting_);
    waiting_ = -1;
    rv::InputAction other = a;
    using R = rv::KeyBindings::Result;
    // Starting from Refused covers a capture from the wrong device: a key taken while a pad button
    // is awaited matches neither branch, is reported as refused and ends the wait.
    R r = R::Refused;
    if (!waitingPad_ && !key.empty()) r = rv::KeyBindings::BindKey(a, key, &other);
    else if (waitingPad_ && pad >= 0) r = rv::KeyBindings::BindPad(a, pad, &other);
    if (r == R::Refused) Show(waitingPad_ ? "Controls/Refused_Pad" : "Controls/Refused", key);
    else if (r == R::Swapped)
        Show("Controls/Swapped",
             rv::loc::Localization::Get(std::string("Controls/") + rv::KeyBindings::ActionName(other)));
    else Show("");
    Refresh();
}

}  // namespace game
