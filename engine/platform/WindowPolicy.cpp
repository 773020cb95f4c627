// The window policy: SDL's orientation hint only counts if set before the window exists.
#include "engine/platform/WindowPolicy.h"

#include <SDL.h>

#include "engine/platform/Application.h"

namespace rv {

WindowPolicy WindowPolicy::For(bool phone) {
    WindowPolicy p;
    if (phone) {
        p.orientations = kPhoneOrientations;
        p.fullscreen = true;
    }
    return p;
}

WindowPolicy WindowPolicy::ApplyBeforeWindow() {
    const WindowPolicy p = For(Application::isMobilePlatform());
    if (!p.orientations.empty()) SDL_SetHint(SDL_HINT_ORIENTATIONS, p.orientations.c_str());
    return p;
}

}  // namespace rv
