// The game window: an SDL window with an OpenGL ES 3.0 context (Mesa answers with ES 3.2
// on llvmpipe; on X11 through GLX, else EGL), vsync when the driver allows it. The drawable size is read from
// SDL every frame, so resizes and high-dpi screens need no event plumbing. The platform pump owns SDL events;
// this class only makes, sizes and presents the window.
#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>

struct SDL_Window;

namespace rv {

struct Image;

struct WindowOptions {
    std::string title = "Roadvane";
    int width = 1280;  // window size, screen coordinates
    int height = 720;
    bool resizable = true;
    bool vsync = true;
    bool fullscreen = false;
    bool hidden = false;  // tests: make the context without showing anything
};

class Window {
public:
    // Opens the window; on failure returns null and a one-line reason in `error`.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* handle() const { return window_; }
    glm::ivec2 DrawableSize() const;  // pixels (SDL_GL_GetDrawableSize)
    void MakeCurrent();
    void SwapBuffers();
    bool vsync() const { return vsync_; }
    // Swaps wait for the display or not; false when asked for and the driver refuses.
    bool SetVSync(bool on);
    void SetTitle(const std::string& title);
    // The window's icon (task bars, Alt+Tab) from an RGBA image, row 0 at the top.
    void SetIcon(const Image& icon);

private:
    Window() = default;
    // One attempt: SDL's video brought up with X11's GL through EGL (`egl`) or GLX.
    static std::unique_ptr<Window> OpenWith(const WindowOptions& options, bool egl, std::string& error);
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;  // SDL_GLContext
    bool vsync_ = false;
};

}  // namespace rv
