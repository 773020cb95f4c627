// Pauses the run when the player is taken away from it: the window loses the focus (on
// desktop the setting "PauseOnFocusLoss" = 0 turns this off), the app goes to the
// background (minimised, a phone's home button), or the last gamepad is pulled out while
// it could be driving. The pause panel opens as if the player had pressed pause, and stays
// until the player resumes. Added by the scene's GamePlayManager to its own object.
//
// A pause the manager refuses for now (the start countdown, a crash being handled) is kept
// pending and applied once the manager takes it, unless the player came back first.
#pragma once
#include "engine/core/AppEvents.h"
#include "engine/core/Behaviour.h"

namespace game {

class RunInterruptionPause : public rv::Behaviour {
public:
    static constexpr const char* kPauseOnFocusLossKey = "PauseOnFocusLoss";  // int, 1 (default) or 0

    enum class Reason { None, FocusLost, Background, GamepadRemoved };
    // The pause an app event asks for, given what is pending already (None: nothing to do,
    // or a return that clears the pending reason, see Cleared).
    static Reason ReasonFor(const rv::AppEvent& e, bool desktop, bool focusPauseOn);
    // Whether `e` undoes the pending reason (focus back, foreground again, a pad plugged in).
    static bool Cleared(const rv::AppEvent& e, Reason pending);
    static const char* ReasonName(Reason r);

    Reason pending() const { return pending_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    const char* TypeName() const override { return "RunInterruptionPause"; }

private:
    void OnAppEvent(const rv::AppEvent& e);
    Reason pending_ = Reason::None;
};

}  // namespace game
