// Screenshots as PNG files. CaptureScreenshot asks for the picture at the end of the
// current frame's rendering (at the screen size times `superSize`, 1..8); in a headless
// run it brings up the offscreen context the first time. When called outside a frame
// (the host after its loop), Flush renders and writes at once.
#pragma once
#include <string>

#include "engine/render/Image.h"

namespace rv {

class ScreenCapture {
public:
    // Queues a capture; false (and a log line) when there is no render system or the
    // path is empty. The file is written when the frame has been drawn.
    static bool CaptureScreenshot(const std::string& path, int superSize = 1);
    // Writes the queued captures now by drawing the current scene; false if any failed.
    static bool Flush();
    // Draws the current scene at the screen size times `superSize` into `out`; false
    // without a context.
    static bool CaptureScreenshotAsImage(Image& out, int superSize = 1);
    // Encodes `image` as PNG at `path`; false (and a log line) on failure.
    static bool WritePng(const Image& image, const std::string& path);
};

}  // namespace rv
