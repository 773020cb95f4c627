// An on/off switch: a click flips isOn, shows or hides its check graphic and reports the
// new state.
#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace rv::ui {

class Toggle : public Selectable {
public:
    Handle<Graphic> graphic;  // the check mark, shown while on (a handle: it may go first)
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void Start() override;
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "Toggle"; }

protected:
    void OnClicked() override;

private:
    void ShowGraphic();
    bool isOn_ = true;
};

}  // namespace rv::ui
