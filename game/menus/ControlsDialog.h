// The controls panel over the settings: one row per driving action with its key and its
// gamepad button. Pressing a cell waits for the next key (or pad button) and binds it; a key
// another action holds swaps the two, window keys (F11, Alt) are refused; the reset button
// brings the shipped keys back. Choices are stored at once (KeyBindings).
#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/input/KeyBindings.h"

namespace rv::ui {
class Text;
}

namespace game {

class ControlsDialog : public rv::Behaviour {
public:
    std::vector<rv::Handle<rv::ui::Text>> keyTexts, padTexts;  // per action
    rv::Handle<rv::ui::Text> status;                           // waiting, swapped, refused

    // Starts waiting for a key (pad false) or a pad button for action number `action`.
    void Wait(int action, bool pad);
    void ResetAll();
    void Refresh();
    static bool open();  // shown: the menus' back key leaves it to this panel

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    const char* TypeName() const override { return "ControlsDialog"; }

private:
    void Show(const std::string& key, const std::string& arg = "");
    int waiting_ = -1;
    bool waitingPad_ = false;
};

}  // namespace game
