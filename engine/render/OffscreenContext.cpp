// EGL without a display server: Mesa's surfaceless platform first (nothing to connect to),
// then the default display with a 1x1 pbuffer. The renderer draws into its own FBO.
#include "engine/render/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <cstring>

namespace rv {
namespace {
// Creates a GL ES 3 context that needs no window. Create tries the surfaceless display first and
// the default display with a pbuffer second; both go through TryDisplay, which initialises the
// display, picks a config and makes the new context current. Handles are stored in the object only
// after a try succeeds, and the context is then already current, which the GL_RENDERER query
// relies on.
EGLDisplay SurfacelessDisplay() {
    const char* ext = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    // A null string means this EGL has no client extensions to query, so it counts as unsupported
    // too.
    if (!ext || !std::strstr(ext, "EGL_MESA_platform_surfaceless")) return EGL_NO_DISPLAY;
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) return EGL_NO_DISPLAY;
    return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

bool TryDisplay(EGLDisplay dpy, bool pbuffer, EGLContext& ctx, EGLSurface& surf, std::string& error) {
    // Leaves `error` untouched, so the reason the caller already holds survives.
    if (dpy == EGL_NO_DISPLAY) return false;
    EGLint major = 0, minor = 0;
    if (!eglInitialize(dpy, &major, &minor)) {
        error = "eglInitialize failed";
        return false;
    }
    eglBindAPI(EGL_OPENGL_ES_API);
    // A surface type of 0 puts no limit on the configs; leaving the attribute out would make EGL
    // ask for window support.
    const EGLint attrs[] = {EGL_SURFACE_TYPE,
                            pbuffer ? EGL_PBUFFER_BIT : 0,
                            EGL_RENDERABLE_TYPE,
                            EGL_OPENGL_ES3_BIT,
                            EGL_RED_SIZE,
                            8,
                            EGL_GREEN_SIZE,
                            8,
                            EGL_BLUE_SIZE,
                            8,
                            EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // The call can succeed with no match, hence the check on the count.
    if (!eglChooseConfig(dpy, attrs, &config, 1, &count) || count < 1) {
        error = "no EGL config for GL ES 3";
        eglTerminate(dpy);
        return false;
    }
    const EGLint ctxAttrs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    ctx = eglCreateContext(dpy, config, EGL_NO_CONTEXT, ctxAttrs);
    if (ctx == EGL_NO_CONTEXT) {
        error = "eglCreateContext failed";
        eglTerminate(dpy);
        return false;
    }
    // Without a pbuffer the context is bound with no surface at all, so drawing needs a
    // framebuffer object.
    surf = EGL_NO_SURFACE;
    if (pbuffer) {
        const EGLint pb[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        surf = eglCreatePbufferSurface(dpy, config, pb);
    }
    if (!eglMakeCurrent(dpy, surf, surf, ctx)) {
        error = "eglMakeCurrent failed";
        eglDestroyContext(dpy, ctx);
        if (surf != EGL_NO_SURFACE) eglDestroySurface(dpy, surf);
        eglTerminate(dpy);
        return false;
    }
    return true;
}
}  // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::Create(std::string& error) {
    std::unique_ptr<OffscreenContext> c(new OffscreenContext());
    EGLContext ctx = EGL_NO_CONTEXT;
    EGLSurface surf = EGL_NO_SURFACE;
    EGLDisplay dpy = SurfacelessDisplay();
    std::string why = "no surfaceless EGL platform";
    // A failed try has destroyed what it made, so the second starts fresh; `why` keeps the last
    // reason recorded.
    if (!TryDisplay(dpy, false, ctx, surf, why)) {
        dpy = eglGetDisplay(EGL_DEFAULT_DISPLAY);
        if (!TryDisplay(dpy, true, ctx, surf, why)) {
            error = "no offscreen GL ES 3 context: " + why;
            return nullptr;
        }
    }
    c->display_ = dpy;
    c->context_ = ctx;
    c->surface_ = surf;
    const char* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    c->renderer_ = r ? r : "";
    return c;
}

OffscreenContext::~OffscreenContext() {
    // When Create fails, its half-made object is destroyed before any handle was stored, and there
    // is nothing to release.
    if (!display_) return;
    // EGL puts off destroying a context while it is current, so it is unbound first.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_) eglDestroyContext(display_, context_);
    if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
    // The display is shared process-wide by EGL; terminating it would pull it from
    // under a later context in the same process (tests make several).
}

void OffscreenContext::MakeCurrent() {
    eglMakeCurrent(display_, static_cast<EGLSurface>(surface_), static_cast<EGLSurface>(surface_),
                   static_cast<EGLContext>(context_));
}

}  // namespace rv
