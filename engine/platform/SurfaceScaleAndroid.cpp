// Android: the window's buffers are given the smaller size and the display's compositor
// scales them to the screen (ANativeWindow_setBuffersGeometry, as games do for their render
// scale). Built only into the Android library (engine/platform/Sources.cmake leaves it out
// of the Linux build); the Linux build uses SurfaceScaleDesktop.cpp.
#include <SDL.h>
#include <SDL_syswm.h>
#include <android/native_window.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/SurfaceScale.h"

namespace rv {

bool SurfaceScale::Apply(void* sdlWindow, float scale, glm::ivec2& pixels) {
    auto* window = static_cast<SDL_Window*>(sdlWindow);
    if (!window) return false;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_ANDROID ||
        !info.info.android.window)
        return false;
    ANativeWindow* native = info.info.android.window;
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window, &w, &h);
    if (w < 1 || h < 1) return false;
    scale = std::clamp(scale, 0.25f, 1.0f);
    const int sw = std::max(1, static_cast<int>(std::lround(w * scale)));
    const int sh = std::max(1, static_cast<int>(std::lround(h * scale)));
    // 0 keeps the window's format; a full-size request gives the buffers back their own size.
    const int result = scale >= 0.999f ? ANativeWindow_setBuffersGeometry(native, 0, 0, 0)
                                       : ANativeWindow_setBuffersGeometry(native, sw, sh, 0);
    if (result != 0) {
        Log::Warn("render: the surface could not be set to {}x{} ({}); drawn at full size", sw, sh, result);
        return false;
    }
    pixels = scale >= 0.999f ? glm::ivec2(w, h) : glm::ivec2(sw, sh);
    return true;
}

}  // namespace rv
