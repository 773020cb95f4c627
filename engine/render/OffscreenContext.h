// A GL ES 3 context with no window and no display: EGL on Mesa's surfaceless platform
// (EGL_PLATFORM_SURFACELESS_MESA, llvmpipe), falling back to the default display with a
// pbuffer. It is made only when a headless run needs pixels: --screenshot, a game-side
// screen capture, or a test that reads pixels back. The renderer draws into its own
// framebuffer object, so the surface itself is never read.
#pragma once
#include <memory>
#include <string>

namespace rv {

class OffscreenContext {
public:
    // Null (and a one-line reason in `error`) when no EGL/GL ES 3 context can be made.
    static std::unique_ptr<OffscreenContext> Create(std::string& error);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    void MakeCurrent();
    const std::string& renderer() const { return renderer_; }  // GL_RENDERER string

private:
    OffscreenContext() = default;
    void* display_ = nullptr;  // EGLDisplay
    void* context_ = nullptr;  // EGLContext
    void* surface_ = nullptr;  // EGLSurface or EGL_NO_SURFACE
    std::string renderer_;
};

}  // namespace rv
