// The event pump. SDL is asked for nothing until its video part is up (the window's owner
// starts it), so adding this system to a headless engine costs one flag test per frame.
#include "engine/platform/PlatformSystem.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/platform/Screen.h"

namespace rv {

PlatformSystem::PlatformSystem() : input_(std::make_unique<SdlInput>()) {}

PlatformSystem::~PlatformSystem() { input_->Close(); }

void PlatformSystem::InitDevices() {
    input_->Open();
    videoReady_ = true;
    appliedSleepTimeout_ = Screen::sleepTimeout();
    Screen::SetSleepTimeout(appliedSleepTimeout_);
    RefreshScreen();
}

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
    input_->device().SetWindowSize({pw, ph}, {dw, dh});
    float ddpi = 0;
    const int display = SDL_GetWindowDisplayIndex(win);
    if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0) Screen::InjectDpi(ddpi);
}

void PlatformSystem::BeginFrame() {
    Input::BeginFrame();
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        videoReady_ = false;
        return;
    }
    if (!videoReady_) InitDevices();
    else RefreshScreen();

    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                if (Engine* engine = Engine::Current()) engine->RequestQuit();
                break;
            case SDL_APP_WILLENTERBACKGROUND: input_->device().ReleaseAll(); break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
                    RefreshScreen();
                // Fingers and the mouse button lifted outside the window never report up.
                else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                    input_->device().ReleaseAll();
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
