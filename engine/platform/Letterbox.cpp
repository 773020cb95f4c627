/*
 * Computes the picture's rectangle from the drawable's size alone, keeping no state.
 */
#include "engine/platform/Letterbox.h"

#include <algorithm>

namespace rv {

ViewRect Letterbox::Fit(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width >= height) return {0, 0, width, height};
    // 1080x1920 gives a 607-high band at y 656.
    const int band = std::clamp(width * kAspectH / kAspectW, 1, height);
    return {0, (height - band) / 2, width, band};
}

}  // namespace rv
