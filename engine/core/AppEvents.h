// What happens to the application from outside the game: the window losing or gaining the
// keyboard focus, the app going to the background (minimised, or a phone's home button)
// and coming back, input devices plugged in or pulled out, and the system running short of
// memory. The platform pump (or the scenario runner, in a headless run) reports them here;
// the game listens through the one static event, and caches that can give memory back
// listen to OnLowMemory. The last reported state is kept for anyone asking later (the frame
// pacer sleeps while the app is in the background).
#pragma once
#include <set>
#include <string>

#include "engine/core/Event.h"

namespace rv {

enum class AppEventKind {
    FocusLost,
    FocusGained,
    EnteredBackground,
    EnteredForeground,
    DeviceAdded,
    DeviceRemoved,
    LowMemory
};

struct AppEvent {
    AppEventKind kind = AppEventKind::FocusLost;
    std::string device;    // device events: the device's name
    bool gamepad = false;  // device events: the device is a gamepad (not a plain joystick)
    int gamepadsLeft = 0;  // device events: gamepads connected after the change
    // Background and foreground: the system sent the app away or brought it back (a phone's
    // home button, a call; every background on a phone), not a desktop window minimised by
    // the player. The sound stops only for these.
    bool appLifecycle = false;
};

class AppEvents {
public:
    // Raised on the main thread, at the start of a frame (before any Update).
    static Event<const AppEvent&>& OnAppEvent();
    // Records the state, logs an "app" event ("focus lost", "device removed: Pad 1", ...)
    // and raises OnAppEvent. A focus or background report that changes nothing is dropped.
    // A low-memory report then calls every OnLowMemory listener as well.
    static void Report(const AppEvent& event);
    // The system is short of memory (a phone about to end background apps): caches drop what
    // they can make again. Listeners subscribe with their own address as the owner and
    // unsubscribe before they go; they run on the main thread, at the start of a frame.
    static Event<>& OnLowMemory();
    // For a static cache of shared pointers that lives as long as the program: on a
    // low-memory report the entries nobody else holds go (made again when next asked for).
    // Call on every use; it subscribes once per cache.
    template <class Map>
    static void DropUnusedOnLowMemory(Map& cache) {
        static std::set<const Map*> listening;  // per cache, not per cache type
        if (!listening.insert(&cache).second) return;
        OnLowMemory().Subscribe(&cache, [&cache] {
            std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; });
        });
    }

    static bool focused();       // true until a focus loss is reported
    static bool inBackground();  // minimised / hidden / phone app in the background
    static const char* KindName(AppEventKind kind);
    static void Reset();  // state back to focused, foreground (tests); listeners stay
};

}  // namespace rv
