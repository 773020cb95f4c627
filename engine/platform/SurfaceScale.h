// The drawing surface's own size, where the platform can scale a smaller surface up to the
// screen for free (a phone's display hardware does): the render scale then shrinks the
// surface itself and the renderer draws straight into it. Desktops have no such scaler
// (SurfaceScaleDesktop.cpp says so) and the renderer stretches a smaller picture itself.
#pragma once
#include <glm/glm.hpp>

namespace rv {

class SurfaceScale {
public:
    // Asks for a surface of `scale` (0.25..1) of the window's pixels on each side. True when
    // the platform did it; `pixels` is then the surface's size, which frames are drawn at.
    static bool Apply(void* sdlWindow, float scale, glm::ivec2& pixels);
};

}  // namespace rv
