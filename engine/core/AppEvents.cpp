// App events: the kept state and the one event. Repeated focus reports are common (X11
// sends one per focus change of any child window), so only changes are passed on.
#include "engine/core/AppEvents.h"

#include "engine/core/EventLog.h"
#include "engine/core/Log.h"

namespace rv {
namespace {
// These defaults decide which first report counts: a focus gain before any loss changes nothing
// and is dropped.
struct AppState {
    bool focused = true;
    bool background = false;
};
AppState& S() {
    static AppState s;
    return s;
}
}  // namespace

// Created on first use and separate from the kept state, so resetting the state leaves
// subscriptions alone.
Event<const AppEvent&>& AppEvents::OnAppEvent() {
    static Event<const AppEvent&> e;
    return e;
}

Event<>& AppEvents::OnLowMemory() {
    static Event<> e;
    return e;
}

const char* AppEvents::KindName(AppEventKind k) {
    switch (k) {
        case AppEventKind::FocusLost: return "focus lost";
        case AppEventKind::FocusGained: return "focus gained";
        case AppEventKind::EnteredBackground: return "background";
        case AppEventKind::EnteredForeground: return "foreground";
        case AppEventKind::DeviceAdded: return "device added";
        case AppEventKind::DeviceRemoved: return "device removed";
        case AppEventKind::LowMemory: return "low memory";
    }
    return "?";
}

// The state is stored before anything is raised, so a listener that asks focused() or
// inBackground() already gets the new answer. A repeated report returns early and reaches neither
// the logs nor the listeners.
void AppEvents::Report(const AppEvent& e) {
    AppState& s = S();
    switch (e.kind) {
        case AppEventKind::FocusLost:
        case AppEventKind::FocusGained: {
            const bool focused = e.kind == AppEventKind::FocusGained;
            if (s.focused == focused) return;
            s.focused = focused;
            break;
        }
        case AppEventKind::EnteredBackground:
        case AppEventKind::EnteredForeground: {
            const bool background = e.kind == AppEventKind::EnteredBackground;
            if (s.background == background) return;
            s.background = background;
            break;
        }
        // Device and low-memory reports have no kept state to compare with, so each one is passed
        // on, repeats included.
        default: break;
    }
    const std::string text =
        e.device.empty() ? std::string(KindName(e.kind)) : std::string(KindName(e.kind)) + ": " + e.device;
    EventLog::Record("app", text);
    Log::Info("app: {}", text);
    OnAppEvent().Raise(e);
    // Runs after the general event, so OnAppEvent listeners have been told before caches start
    // dropping entries.
    if (e.kind == AppEventKind::LowMemory) OnLowMemory().Raise();
}

bool AppEvents::focused() { return S().focused; }
bool AppEvents::inBackground() { return S().background; }
// Assigns over the one static object, restoring the defaults without raising an event.
void AppEvents::Reset() { S() = AppState{}; }

}  // namespace rv
