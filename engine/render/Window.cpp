// The SDL window and its GL ES context. On X11 the context comes through GLX (Mesa makes
// ES contexts there with GLX_EXT_create_context_es2_profile): its software path hands the
// finished frame to the X server through shared memory, where EGL on X11 writes every
// frame down the X socket (a few milliseconds a frame at 1280x720). When GLX gives no ES 3
// context the window is made again through EGL. The GL entry points are glvnd's, which
// serve a GLX context, an EGL one and the headless offscreen (EGL) context alike.
#include "engine/render/Window.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/Image.h"

namespace rv {

namespace {
// True when the current context answers as OpenGL ES 3 or later.
bool IsEs3() {
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const char* v = getString ? reinterpret_cast<const char*>(getString(0x1F02 /* GL_VERSION */)) : nullptr;
    if (!v) return false;
    const std::string version = v;
    const std::string prefix = "OpenGL ES ";
    return version.rfind(prefix, 0) == 0 && version.size() > prefix.size() && version[prefix.size()] >= '3' &&
           version[prefix.size()] <= '9';
}
}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& o, std::string& error) {
    // GLX first; ROADVANE_GL_EGL=1 (or SDL's own hint in the environment) picks EGL.
    const char* forced = SDL_getenv("SDL_VIDEO_X11_FORCE_EGL");
    const char* egl = SDL_getenv("ROADVANE_GL_EGL");
    const bool eglFirst = (egl && std::string(egl) == "1") || (forced && std::string(forced) == "1");
    std::string why;
    if (!eglFirst) {
        if (auto w = OpenWith(o, false, why)) {
            Log::Info("window: OpenGL ES through GLX");
            return w;
        }
        if (why.rfind("no display", 0) == 0) {  // no point in asking EGL for the same display
            error = why;
            return nullptr;
        }
        Log::Info("window: no OpenGL ES 3 context through GLX ({}); trying EGL", why);
    }
    auto w = OpenWith(o, true, error);
    if (w) Log::Info("window: OpenGL ES through EGL");
    return w;
}

std::unique_ptr<Window> Window::OpenWith(const WindowOptions& o, bool egl, std::string& error) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, egl ? "1" : "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display for a window (") + SDL_GetError() + ")";
        return nullptr;
    }
    // With no display SDL may fall back to its offscreen or dummy driver: that is no window
    // a player can see, so it counts as a failure unless asked for by SDL_VIDEODRIVER.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string d = driver ? driver : "";
    if ((d == "offscreen" || d == "dummy" || d == "evdev") && !SDL_getenv("SDL_VIDEODRIVER")) {
        error = "no display to open a window on (SDL found only its '" + d + "' driver; is DISPLAY set?)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    flags |= o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    std::unique_ptr<Window> w(new Window());
    w->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  o.width > 0 ? o.width : 1280, o.height > 0 ? o.height : 720, flags);
    if (!w->window_) {
        error = std::string("could not open a window (") + SDL_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        error = std::string("no OpenGL ES 3.0 context (") + SDL_GetError() + ")";
        return nullptr;  // the destructor closes the window
    }
    SDL_GL_MakeCurrent(w->window_, static_cast<SDL_GLContext>(w->context_));
    if (!IsEs3()) {
        error = "the context is not OpenGL ES 3";
        return nullptr;
    }
    w->vsync_ = o.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!o.vsync) SDL_GL_SetSwapInterval(0);
    return w;
}

bool Window::SetVSync(bool on) {
    MakeCurrent();
    vsync_ = SDL_GL_SetSwapInterval(on ? 1 : 0) == 0 && on;
    return vsync_ == on;
}

Window::~Window() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

glm::ivec2 Window::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w > 0 ? w : 1, h > 0 ? h : 1};
}

void Window::MakeCurrent() { SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_)); }
void Window::SwapBuffers() { SDL_GL_SwapWindow(window_); }
void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

void Window::SetIcon(const Image& icon) {
    if (icon.width < 1 || icon.height < 1 ||
        icon.rgba.size() != static_cast<size_t>(icon.width) * icon.height * 4)
        return;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.rgba.data()), icon.width, icon.height,
                                           32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Warn("window: icon not set ({})", SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window_, surface);  // SDL copies the pixels
    SDL_FreeSurface(surface);
}

}  // namespace rv
