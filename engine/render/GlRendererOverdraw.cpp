// The overdraw count (ROADVANE_OVERDRAW=1): every fragment drawn into the 3D picture adds
// 1/255 to the frame's alpha while the colours are drawn as usual, and after the cameras the
// alpha is read back into a histogram of how often each pixel was shaded. Software GL pays
// per shaded pixel, so this says how much of a frame's work is thrown away under nearer
// surfaces. Opaque surfaces, the sky dome and the lens ring count exactly; blended ones
// (clouds, glass, particles) count by their alpha.
#include <GLES3/gl3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/GlRenderer.h"

namespace rv {

void GlRenderer::InitOverdraw() {
    const char* on = std::getenv("ROADVANE_OVERDRAW");
    overdraw_ = on && *on && *on != '0';
    if (overdraw_) Log::Info("render: counting overdraw (ROADVANE_OVERDRAW)");
}

void GlRenderer::Blend(GLenum src, GLenum dst, GLenum srcAlpha, GLenum dstAlpha) {
    glEnable(GL_BLEND);
    if (overdraw_) {
        glBlendColor(0.0f, 0.0f, 0.0f, 1.0f / 255.0f);
        glBlendFuncSeparate(src, dst, GL_CONSTANT_ALPHA, GL_ONE);
    } else {
        glBlendFuncSeparate(src, dst, srcAlpha, dstAlpha);
    }
}

void GlRenderer::NoBlend() {
    if (overdraw_) Blend(GL_ONE, GL_ZERO, GL_ONE, GL_ZERO);
    else glDisable(GL_BLEND);
}

void GlRenderer::CountOverdraw(glm::ivec2 size) {
    if (!overdraw_ || size.x <= 0 || size.y <= 0) return;
    std::vector<unsigned char> px(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, out_->fbo);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    for (size_t i = 3; i < px.size(); i += 4) {
        ++overdrawHist_[std::min<size_t>(px[i], overdrawHist_.size() - 1)];
        overdrawShaded_ += px[i];
    }
    overdrawPixels_ += static_cast<long long>(size.x) * size.y;
    overdrawSize_ = size;
    // A file name instead of 1: the last frame's counts as a grey picture there (PGM, 60 a count).
    const char* map = std::getenv("ROADVANE_OVERDRAW");
    if (map && std::strlen(map) > 1) {
        if (std::FILE* f = std::fopen(map, "wb")) {
            std::fprintf(f, "P5\n%d %d\n255\n", size.x, size.y);
            for (int y = size.y - 1; y >= 0; --y)
                for (int x = 0; x < size.x; ++x)
                    std::fputc(std::min(255, px[(static_cast<size_t>(y) * size.x + x) * 4 + 3] * 60), f);
            std::fclose(f);
        }
    }
    if (++overdrawFrames_ >= 60) ReportOverdraw();
}

void GlRenderer::ReportOverdraw() {
    if (overdrawFrames_ == 0) return;
    const glm::ivec2 size = overdrawSize_;
    const double n = static_cast<double>(overdrawPixels_);
    auto share = [&](size_t i) { return 100.0 * static_cast<double>(overdrawHist_[i]) / n; };
    Log::Info(
        "render: overdraw over {} frames of {}x{}: {:.3f} shaded per pixel; pixels shaded 0x {:.1f}%, "
        "1x {:.1f}%, 2x {:.1f}%, 3x {:.1f}%, 4x+ {:.1f}%",
        overdrawFrames_, size.x, size.y, static_cast<double>(overdrawShaded_) / n, share(0), share(1),
        share(2), share(3), share(4));
    overdrawHist_ = {};
    overdrawShaded_ = overdrawPixels_ = overdrawFrames_ = 0;
}

}  // namespace rv
