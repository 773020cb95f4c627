// Screenshots go through the render system so they show exactly what the frame drew.
#include "engine/render/ScreenCapture.h"

#include <stb_image_write.h>

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"

namespace rv {

// Passes picture requests to the current RenderSystem and encodes finished pictures as PNG. A
// capture to a path is only queued here, so true means the request was taken, not that a file
// exists. Flush and CaptureScreenshotAsImage return false without logging when there is no
// renderer, while WritePng works without one.
bool ScreenCapture::CaptureScreenshot(const std::string& path, int superSize) {
    if (path.empty()) {
        Log::Warn("screenshot: no file name given");
        return false;
    }
    RenderSystem* rs = RenderSystem::Current();
    if (!rs) {
        Log::Warn("screenshot: no renderer in this run; '{}' not written", path);
        return false;
    }
    rs->QueueCapture(path, superSize);
    return true;
}

bool ScreenCapture::Flush() {
    RenderSystem* rs = RenderSystem::Current();
    return rs ? rs->FlushCaptures() : false;
}

bool ScreenCapture::CaptureScreenshotAsImage(Image& out, int superSize) {
    RenderSystem* rs = RenderSystem::Current();
    return rs && rs->RenderToImage(out, superSize);
}

bool ScreenCapture::WritePng(const Image& image, const std::string& path) {
    // RGBA takes four bytes a pixel, so a 2x3 image must hold exactly 24; a shorter buffer would
    // be read past its end.
    if (image.Empty() || image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
        Log::Warn("screenshot: empty picture; '{}' not written", path);
        return false;
    }
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        Log::Error("screenshot: could not write '{}'", path);
        return false;
    }
    return true;
}

}  // namespace rv
