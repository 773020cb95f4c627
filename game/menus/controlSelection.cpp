/*
 * Keeps the throttle mode, the steering mode and the slider's speed in the settings, and shows the
 * one object that matches each mode. Start goes through the same select methods as a later choice,
 * so the stored modes and the visible objects agree from the beginning.
 */
#include "game/menus/controlSelection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/Slider.h"
#include "game/core/GameKeys.h"

namespace game {

namespace {
void Show(const rv::Handle<rv::GameObject>& g, bool on) {
    if (auto* o = g.Get()) o->SetActive(on);
}
}  // namespace

void controlSelection::Start() {
    // Set without notifying, so loading the stored speed does not raise the slider's change event.
    if (auto* s = steerSpeed.Get()) s->SetValueWithoutNotify(rv::Settings::GetFloat(GameKeys::SteerSpeed, 0));
    rv::Settings::SetInt(GameKeys::ThrottleMode, 0);
    SelectThrottleMode(0);
    SelectSteerMode(0);
}

void controlSelection::SelectThrottleMode(int val) {
    rv::Settings::SetInt(GameKeys::ThrottleMode, val);
    if (val != 0 && val != 1) return;
    Show(AutoSelector, val == 0);
    Show(manualSelector, val == 1);
}

void controlSelection::SelectSteerMode(int val) {
    rv::Settings::SetInt(GameKeys::SteerMode, val);
    // An out-of-range mode is stored, but the three objects stay as they were.
    if (val < 0 || val > 2) return;
    Show(tiltselector, val == 0);
    Show(buttonSelector, val == 1);
    Show(steerselector, val == 2);
}

void controlSelection::SetSteerSpeed() {
    if (auto* s = steerSpeed.Get()) rv::Settings::SetFloat(GameKeys::SteerSpeed, s->value());
}

}  // namespace game
