// The event pump. SDL is asked for nothing until its video part is up (the window's owner
// starts it), so adding this system to a headless engine costs one flag test per frame.
#include "engine/platform/PlatformSystem.h"

#include <SDL.h>

#include "engine/core/AppEvents.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Vibration.h"

namespace rv {

// Constructor and destructor are defined here because the header only forward-declares SdlInput,
// and unique_ptr needs the complete type to destroy it.
PlatformSystem::PlatformSystem() : input_(std::make_unique<SdlInput>()) {}

PlatformSystem::~PlatformSystem() {
    Vibration::Close();
    input_->Close();
}

// A phone may end an app in the background without a word: whatever the disk refused so far
// gets its try now. Every other write is committed already.
void PlatformSystem::EnterBackground(bool appLifecycle) {
    input_->device().ReleaseAll();
    AppEvent e{AppEventKind::EnteredBackground};
    e.appLifecycle = appLifecycle;
    AppEvents::Report(e);
    if (appLifecycle) Settings::Store().Flush();
}

// Runs on the first frame that finds SDL video up, and again if video goes down and returns, since
// BeginFrame clears videoReady_ in between.
void PlatformSystem::InitDevices() {
    input_->Open();
    videoReady_ = true;
    // Hands Screen its own stored value once video is up, and keeps a copy so BeginFrame can spot
    // a later change.
    appliedSleepTimeout_ = Screen::sleepTimeout();
    Screen::SetSleepTimeout(appliedSleepTimeout_);
    RefreshScreen();
}

// Called every frame once video is up, so a new size is picked up even without a window event. An
// attached window wins, then the current GL window, then the one with keyboard focus; with none,
// the last known size and DPI stay.
void PlatformSystem::RefreshScreen() {
    SDL_Window* win = static_cast<SDL_Window*>(Screen::attachedWindow());
    if (!win) win = SDL_GL_GetCurrentWindow();
    if (!win) win = SDL_GetKeyboardFocus();
    if (!win) return;
    if (!Screen::attachedWindow()) Screen::AttachWindow(win);
    int pw = 0, ph = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(win, &pw, &ph);
    SDL_GL_GetDrawableSize(win, &dw, &dh);
    if (dw < 1 || dh < 1) dw = pw, dh = ph;  // a window without GL
    Screen::InjectSize(dw, dh);
    // Window units and drawable pixels differ on high-density displays, for instance 1280x720
    // against 2560x1440, so the device is given both.
    input_->device().SetWindowSize({pw, ph}, {dw, dh});
    float ddpi = 0;
    const int display = SDL_GetWindowDisplayIndex(win);
    // A failed query leaves the earlier DPI in place.
    if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0) Screen::InjectDpi(ddpi);
}

void PlatformSystem::HandleWindowEvent(int event) {
    switch (event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            RefreshScreen();
            activity_ = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED: activity_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Fingers and the mouse button lifted outside the window never report up.
            input_->device().ReleaseAll();
            AppEvents::Report({AppEventKind::FocusLost});
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: AppEvents::Report({AppEventKind::FocusGained}); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            // On a phone a hidden window is the app sent away, whichever event comes first.
            EnterBackground(Application::isMobilePlatform());
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            AppEvents::Report({AppEventKind::EnteredForeground});
            activity_ = true;
            break;
        default: break;
    }
}

// The null event pointer leaves the waiting event in SDL's queue for the next BeginFrame to
// handle. Waits are cut to whole milliseconds: 0.0005 s becomes 0 and returns false at once.
bool PlatformSystem::WaitForInput(double seconds) {
    if (!videoReady_) return false;
    const int ms = static_cast<int>(seconds * 1000.0);
    if (ms <= 0) return false;
    return SDL_WaitEventTimeout(nullptr, ms) == 1;
}

void PlatformSystem::BeginFrame() {
    Input::BeginFrame();
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        videoReady_ = false;
        return;
    }
    if (!videoReady_) InitDevices();
    else RefreshScreen();

    activity_ = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                if (Engine* engine = Engine::Current()) engine->RequestQuit();
                break;
            case SDL_APP_TERMINATING:
                // The system ends the app: the process may be gone before the loop ends.
                if (!Settings::Store().Flush())
                    Log::Warn("app: ending with {} settings change(s) not saved",
                              Settings::Store().pendingWrites());
                if (Engine* engine = Engine::Current()) engine->RequestQuit();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERBACKGROUND: EnterBackground(true); break;
            case SDL_APP_DIDENTERFOREGROUND: {
                AppEvent fg{AppEventKind::EnteredForeground};
                fg.appLifecycle = true;
                AppEvents::Report(fg);
                activity_ = true;
                break;
            }
            case SDL_APP_LOWMEMORY: AppEvents::Report({AppEventKind::LowMemory}); break;
            case SDL_WINDOWEVENT: HandleWindowEvent(e.window.event); break;
            case SDL_MOUSEMOTION:
                // Moving the mouse over a still picture changes nothing; dragging may.
                activity_ = activity_ || e.motion.state != 0;
                input_->HandleEvent(e);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEWHEEL:
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION:
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
            case SDL_CONTROLLERAXISMOTION:
            case SDL_JOYDEVICEADDED:
            case SDL_JOYDEVICEREMOVED:
                activity_ = true;
                input_->HandleEvent(e);
                break;
            default: input_->HandleEvent(e); break;
        }
    }
    input_->EndEvents(Time::UnscaledDeltaTime());
    if (Screen::sleepTimeout() != appliedSleepTimeout_) {
        appliedSleepTimeout_ = Screen::sleepTimeout();
        Screen::SetSleepTimeout(appliedSleepTimeout_);
    }
}

}  // namespace rv
