// The screen's state. Requests that need the window go to SDL only when a window is attached
// and SDL video runs; otherwise they change the state directly, so headless runs and tests
// see the same numbers the game would on a device.
#include "engine/platform/Screen.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace rv {
namespace {

struct ScreenState {
    int width = 1280, height = 720;  // the desktop window's default
    float dpi = 96;
    ScreenOrientation orientation = ScreenOrientation::AutoRotation;
    int sleepTimeout = SleepTimeout::SystemSetting;
    bool fullScreen = false;
    int refreshRate = 0;
    SDL_Window* window = nullptr;
    int displayWidth = 1920, displayHeight = 1080;  // headless: what full screen covers
    int windowedWidth = 0, windowedHeight = 0;      // size before full screen (points / pixels headless)
};
ScreenState& S() {
    static ScreenState s;
    return s;
}

bool Windowed() { return S().window && SDL_WasInit(SDL_INIT_VIDEO); }

void ApplySleep() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (S().sleepTimeout == SleepTimeout::NeverSleep) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
float Screen::dpi() { return S().dpi; }

ScreenOrientation Screen::orientation() {
    switch (S().orientation) {
        case ScreenOrientation::Portrait:
        case ScreenOrientation::PortraitUpsideDown:
        case ScreenOrientation::LandscapeLeft:
        case ScreenOrientation::LandscapeRight: return S().orientation;
        default:
            return S().width >= S().height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    }
}
void Screen::SetOrientation(ScreenOrientation o) { S().orientation = o; }

int Screen::sleepTimeout() { return S().sleepTimeout; }
void Screen::SetSleepTimeout(int timeout) {
    S().sleepTimeout = timeout;
    ApplySleep();
}

bool Screen::fullScreen() { return S().fullScreen; }

void Screen::SetResolution(int w, int h, bool fullscreen, int refreshRate) {
    if (w < 1 || h < 1 || w > 16384 || h > 16384) {
        Log::Warn("Screen: resolution {} x {} refused", w, h);
        return;
    }
    Log::Info("Screen: resolution {} x {}{}", w, h, fullscreen ? " full screen" : "");
    S().fullScreen = fullscreen;
    S().refreshRate = refreshRate > 0 ? refreshRate : 0;
    if (!Windowed()) {
        S().width = w;
        S().height = h;
        return;
    }
    SDL_Window* win = S().window;
    SDL_SetWindowFullscreen(win, 0);
    SDL_SetWindowSize(win, w, h);
    if (fullscreen) {
        // A true mode switch, as on a phone the game renders at the asked size.
        SDL_DisplayMode want{SDL_PIXELFORMAT_UNKNOWN, w, h, refreshRate, nullptr}, got{};
        const int display = SDL_GetWindowDisplayIndex(win);
        if (display >= 0 && SDL_GetClosestDisplayMode(display, &want, &got))
            SDL_SetWindowDisplayMode(win, &got);
        if (SDL_SetWindowFullscreen(win, SDL_WINDOW_FULLSCREEN) != 0)
            Log::Warn("Screen: full screen refused ({})", SDL_GetError());
    }
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(win, &dw, &dh);
    if (dw < 1 || dh < 1) SDL_GetWindowSize(win, &dw, &dh);
    InjectSize(dw, dh);
}

Resolution Screen::currentResolution() {
    if (Windowed()) {
        SDL_DisplayMode mode{};
        const int display = SDL_GetWindowDisplayIndex(S().window);
        if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0)
            return {mode.w, mode.h, mode.refresh_rate};
    }
    return {S().width, S().height, S().refreshRate > 0 ? S().refreshRate : 60};
}

ViewRect Screen::viewRect() { return Letterbox::Fit(S().width, S().height); }

void Screen::SetFullScreenWindow(bool on) {
    ScreenState& s = S();
    if (!Windowed()) {
        if (on == s.fullScreen) return;
        if (on) {
            s.windowedWidth = s.width, s.windowedHeight = s.height;
            s.width = s.displayWidth, s.height = s.displayHeight;
        } else if (s.windowedWidth > 0) {
            s.width = s.windowedWidth, s.height = s.windowedHeight;
        }
        s.fullScreen = on;
        Log::Info("Screen: {} ({} x {})", on ? "full screen" : "windowed", s.width, s.height);
        return;
    }
    const bool isFull = (SDL_GetWindowFlags(s.window) & SDL_WINDOW_FULLSCREEN) != 0;
    const int display = std::max(0, SDL_GetWindowDisplayIndex(s.window));
    if (!isFull) {
        SDL_GetWindowSize(s.window, &s.windowedWidth, &s.windowedHeight);
        // Without a window manager (Xvfb, kiosks) nobody places a full-screen window: it
        // grows from where it stands, so it is moved to the display's corner first.
        SDL_Rect r{};
        if (on && SDL_GetDisplayBounds(display, &r) == 0) {
            SDL_SetWindowPosition(s.window, r.x, r.y);
            // The move's own configure report must be in before the size changes, or it
            // arrives late with the old size and shrinks the window back.
            SDL_PumpEvents();
        }
    }
    if (SDL_SetWindowFullscreen(s.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warn("Screen: full screen refused ({})", SDL_GetError());
        return;
    }
    // Some window managers hand back a full-screen window at the display's size.
    if (!on && s.windowedWidth > 0) {
        SDL_SetWindowSize(s.window, s.windowedWidth, s.windowedHeight);
        SDL_SetWindowPosition(s.window, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                              SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    }
    s.fullScreen = on;
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(s.window, &dw, &dh);
    InjectSize(dw, dh);
    Log::Info("Screen: {} ({} x {})", on ? "full screen" : "windowed", dw, dh);
}

void Screen::windowedSize(int& w, int& h) {
    const ScreenState& s = S();
    w = h = 0;
    if (!Windowed()) return;
    if (s.fullScreen || (SDL_GetWindowFlags(s.window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED))) {
        w = s.windowedWidth, h = s.windowedHeight;
        return;
    }
    SDL_GetWindowSize(s.window, &w, &h);
}

void Screen::InjectDisplaySize(int w, int h) {
    if (w < 1 || h < 1) return;
    S().displayWidth = w, S().displayHeight = h;
}

void Screen::AttachWindow(void* sdlWindow) { S().window = static_cast<SDL_Window*>(sdlWindow); }
void* Screen::attachedWindow() { return S().window; }

void Screen::InjectSize(int w, int h) {
    if (w < 1 || h < 1) return;
    S().width = w;
    S().height = h;
}
void Screen::InjectDpi(float dpi) {
    if (dpi > 1 && dpi < 2000) S().dpi = dpi;
}
void Screen::Reset() { S() = ScreenState{}; }

}  // namespace rv
