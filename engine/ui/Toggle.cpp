/*
 * Keeps the check graphic enabled exactly while isOn_ is true: from Start, after a click and after
 * a set from code; only SetIsOn with a changed value reaches the listeners.
 */
#include "engine/ui/Toggle.h"

#include <nlohmann/json.hpp>

#include "engine/ui/Graphic.h"

namespace rv::ui {

void Toggle::SetIsOn(bool on) {
    if (isOn_ == on) return;
    isOn_ = on;
    ShowGraphic();
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowGraphic();
}

void Toggle::OnClicked() { SetIsOn(!isOn_); }

void Toggle::Start() { ShowGraphic(); }

void Toggle::ShowGraphic() {
    if (graphic) graphic->SetEnabled(isOn_);
}

void Toggle::Describe(nlohmann::json& out) const {
    Selectable::Describe(out);
    out["isOn"] = isOn_;
}

}  // namespace rv::ui
