// The renderer's frame targets and how a finished frame leaves them: offscreen targets made
// and freed, the window's depth check, presenting into the window (whole or letterboxed) and
// reading a frame back for screenshots.
#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/GlRenderer.h"

namespace rv {

// Keeps the renderer's framebuffers at the wanted size and moves finished pixels out of them. The
// Ensure methods return early while size (and sample count) still match, and otherwise free the
// old GL objects through FreeTarget before building new ones. Present has nothing to copy when the
// frame was drawn straight into the window; it then only sets presented_, after which ReadFrame
// refuses to read the window target.
void GlRenderer::EnsureTarget(Target& t, glm::ivec2 size) {
    if (t.fbo && t.size == size) return;
    FreeTarget(t);
    t.size = size;
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glGenFramebuffers(1, &t.fbo);
    // The new framebuffer stays bound on return, but the early return above leaves the binding as
    // it was, so a caller cannot count on either.
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("render: the {}x{} frame target is incomplete", size.x, size.y);
}

// Meant for msaa_ alone: msaaSamples_ holds a single sample count, and FreeTarget knows that the
// colour is a renderbuffer only by comparing the target's address with msaa_.
void GlRenderer::EnsureMsaaTarget(Target& t, glm::ivec2 size, int samples) {
    if (t.fbo && t.size == size && msaaSamples_ == samples) return;
    FreeTarget(t);
    t.size = size;
    msaaSamples_ = samples;
    // The colour is a renderbuffer too (t.color holds its name): it is only ever resolved.
    glGenRenderbuffers(1, &t.color);
    glBindRenderbuffer(GL_RENDERBUFFER, t.color);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
    glGenRenderbuffers(1, &t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x, size.y);
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("render: the {}x{} frame target with {} samples is incomplete", size.x, size.y, samples);
}

int GlRenderer::MaxSamples() {
    if (maxSamples_ < 0) {
        GLint n = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &n);
        // A failed query is stored as 0, which is no longer negative, so GL is not asked again.
        maxSamples_ = glGetError() == GL_NO_ERROR ? n : 0;
    }
    return maxSamples_;
}

void GlRenderer::FreeTarget(Target& t) {
    if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
    if (t.color) {
        if (&t == &msaa_) glDeleteRenderbuffers(1, &t.color);
        else glDeleteTextures(1, &t.color);
    }
    if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    // Clearing the names keeps a second call from deleting them again and makes the next Ensure
    // call build anew.
    t = {};
}

bool GlRenderer::WindowHasDepth() {
    if (windowDepthBits_ < 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        GLint bits = 0;
        // The window's own framebuffer names its depth buffer GL_DEPTH, not GL_DEPTH_ATTACHMENT. A
        // failed query counts as 0 bits, so the window is then treated as having no usable depth.
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE,
                                              &bits);
        windowDepthBits_ = glGetError() == GL_NO_ERROR ? bits : 0;
        if (windowDepthBits_ < 16)
            Log::Info("render: the window has a {}-bit depth buffer; frames are drawn offscreen and copied",
                      windowDepthBits_);
    }
    return windowDepthBits_ >= 16;
}

void GlRenderer::Finish() { glFinish(); }

void GlRenderer::Present(glm::ivec2 windowSize) {
    if (drewToWindow_) {  // already drawn there
        presented_ = true;
        return;
    }
    if (!frame_.fbo) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The whole frame is stretched over the window; when both sizes match, this is a
    // pixel-for-pixel copy.
    glBlitFramebuffer(0, 0, frame_.size.x, frame_.size.y, 0, 0, windowSize.x, windowSize.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderer::PresentInto(glm::ivec2 windowSize, glm::ivec4 rect) {
    if (!frame_.fbo) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowSize.x, windowSize.y);
    // Clears and blits both obey the scissor box, so one left on by earlier drawing would leave
    // parts of the window unpainted.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // rect is x, y, width and height from the window's bottom-left corner. In an 800x600 window,
    // {0, 60, 800, 480} fills rows 60 to 539 and leaves 60 black rows below and above.
    glBlitFramebuffer(0, 0, frame_.size.x, frame_.size.y, rect.x, rect.y, rect.x + rect.z, rect.y + rect.w,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool GlRenderer::ReadFrame(Image& out) {
    const Target& t = out_ ? *out_ : frame_;
    // A zero framebuffer name rules out only frame_, since 0 is also GL's name for the window's
    // own framebuffer.
    if (t.size.x <= 0 || t.size.y <= 0 || (&t == &frame_ && !frame_.fbo)) return false;
    if (&t == &windowTarget_ && presented_) return false;  // the back buffer is gone after a swap
    const glm::ivec2 s = t.size;
    Image img(s.x, s.y);
    // The window's back buffer still holds this frame until it is presented.
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, s.x, s.y, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
    // GL rows start at the bottom; images start at the top.
    const size_t row = static_cast<size_t>(s.x) * 4;
    // Rows trade places in pairs from the ends inwards: with 5 rows, 0 swaps with 4 and 1 with 3,
    // while row 2 stays put.
    for (int y = 0; y < s.y / 2; ++y)
        std::swap_ranges(img.rgba.begin() + y * row, img.rgba.begin() + (y + 1) * row,
                         img.rgba.begin() + (s.y - 1 - y) * row);
    for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;  // screenshots are opaque
    // out is assigned only here, so a call that returns false leaves the caller's image untouched.
    out = std::move(img);
    return true;
}

}  // namespace rv
