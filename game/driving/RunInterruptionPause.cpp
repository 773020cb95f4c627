// The run's pause on interruptions. App events arrive at the start of the frame; the pause
// itself is taken in Update, where the manager's other pause requests come from too.
#include "game/driving/RunInterruptionPause.h"

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/platform/Application.h"
#include "game/driving/GamePlayManager.h"

namespace game {

using rv::AppEventKind;

RunInterruptionPause::Reason RunInterruptionPause::ReasonFor(const rv::AppEvent& e, bool desktop,
                                                             bool focusPauseOn) {
    switch (e.kind) {
        case AppEventKind::FocusLost: return !desktop || focusPauseOn ? Reason::FocusLost : Reason::None;
        case AppEventKind::EnteredBackground: return Reason::Background;
        // Pads drive together (the strongest input wins): the run loses its pad only
        // when none is left.
        case AppEventKind::DeviceRemoved:
            return e.gamepad && e.gamepadsLeft == 0 ? Reason::GamepadRemoved : Reason::None;
        default: return Reason::None;
    }
}

bool RunInterruptionPause::Cleared(const rv::AppEvent& e, Reason pending) {
    switch (pending) {
        case Reason::FocusLost: return e.kind == AppEventKind::FocusGained;
        case Reason::Background: return e.kind == AppEventKind::EnteredForeground;
        case Reason::GamepadRemoved: return e.kind == AppEventKind::DeviceAdded && e.gamepad;
        default: return false;
    }
}

const char* RunInterruptionPause::ReasonName(Reason r) {
    switch (r) {
        case Reason::FocusLost: return "focus lost";
        case Reason::Background: return "background";
        case Reason::GamepadRemoved: return "gamepad removed";
        default: return "none";
    }
}

void RunInterruptionPause::OnEnable() {
    rv::AppEvents::OnAppEvent().Subscribe(this, [this](const rv::AppEvent& e) { OnAppEvent(e); });
}

void RunInterruptionPause::OnDisable() {
    rv::AppEvents::OnAppEvent().UnsubscribeAll(this);
    pending_ = Reason::None;
}

void RunInterruptionPause::OnAppEvent(const rv::AppEvent& e) {
    if (pending_ != Reason::None && Cleared(e, pending_)) {
        pending_ = Reason::None;
        return;
    }
    const bool desktop = !rv::Application::isMobilePlatform();
    const bool focusPauseOn = rv::Settings::GetInt(kPauseOnFocusLossKey, 1) != 0;
    const Reason r = ReasonFor(e, desktop, focusPauseOn);
    if (r != Reason::None) pending_ = r;
}

void RunInterruptionPause::Update() {
    if (pending_ == Reason::None) return;
    GamePlayManager* manager = GamePlayManager::Instance();
    // Already paused, or the run is over: nothing left to protect.
    if (!manager || GamePlayManager::isPaused || GamePlayManager::isFinished) {
        pending_ = Reason::None;
        return;
    }
    manager->Pause();
    if (!GamePlayManager::isPaused) return;  // refused for now (countdown, crash): try again
    rv::Log::Info("Run paused: {}", ReasonName(pending_));
    pending_ = Reason::None;
}

}  // namespace game
