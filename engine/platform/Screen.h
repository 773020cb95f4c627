// The screen the game draws on: size in drawable pixels, orientation, sleep timeout, dpi and
// the resolution request of the app shell. The platform pump keeps it current from the window;
// headless runs and tests set it themselves (default 1280 x 720, landscape).
#pragma once

#include "engine/platform/Letterbox.h"

namespace rv {

enum class ScreenOrientation {
    Unknown,
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    AutoRotation
};

struct Resolution {
    int width = 0;        // pixels
    int height = 0;       // pixels
    int refreshRate = 0;  // Hz, 0 when unknown
};

// Values of Screen::sleepTimeout.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;     // keep the screen on while the game runs
    static constexpr int SystemSetting = -2;  // the device's own timeout
};

class Screen {
public:
    static int width();   // drawable pixels
    static int height();  // drawable pixels
    static float dpi();   // dots per inch; 96 when the display does not say
    // The set orientation, or with AutoRotation/Unknown set, the one the size implies
    // (wider than high: LandscapeLeft, else Portrait).
    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation orientation);
    static int sleepTimeout();  // seconds, or a SleepTimeout constant
    static void SetSleepTimeout(int timeout);
    static bool fullScreen();
    // Asks for a resolution; applied to the window when there is one (full screen switches
    // the display mode), otherwise taken as the new screen size.
    static void SetResolution(int width, int height, bool fullscreen, int refreshRate = 0);
    static Resolution currentResolution();
    // Where the game's picture goes within the drawable (letterboxed on a portrait window);
    // cameras, the UI and touches work in this rectangle's pixels.
    static ViewRect viewRect();

    // Desktop full screen: a borderless window covering the display (no mode switch), as
    // F11 / Alt+Enter toggle it. Without a window the size becomes the display's (1920 x
    // 1080 unless a back end said otherwise) and leaving restores the windowed size.
    static void SetFullScreenWindow(bool on);
    static void ToggleFullScreenWindow() { SetFullScreenWindow(!fullScreen()); }
    // The window's size in screen points while not full screen (the size to remember),
    // {0, 0} without a window.
    static void windowedSize(int& width, int& height);

    // Back ends: the platform pump, headless hosts and tests.
    static void AttachWindow(void* sdlWindow);  // the SDL_Window to size; null detaches
    static void* attachedWindow();
    static void InjectSize(int width, int height);  // drawable pixels; values below 1 are refused
    static void InjectDpi(float dpi);
    static void InjectDisplaySize(int width, int height);  // headless full screen target
    static void Reset();
};

}  // namespace rv
