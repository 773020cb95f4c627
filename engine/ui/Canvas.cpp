// Canvas scaling: the width/height match blends in log space, so a screen twice as wide
// and half as tall as the reference keeps unit size at match 0.5.
#include "engine/ui/Canvas.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/ui/DrawList.h"

namespace rv::ui {
namespace {
glm::vec2 gScreen{1280, 720};
}

glm::vec2 Canvas::ScreenSize() { return gScreen; }

void Canvas::SetScreenSize(glm::vec2 pixels) {
    if (pixels.x >= 1 && pixels.y >= 1) gScreen = pixels;
}

// Canvases come and go from the draw list.
Canvas::Canvas() { DrawList::Invalidate(); }
Canvas::~Canvas() { DrawList::Invalidate(); }

float Canvas::ScaleFactor() const {
    if (!scaleWithScreenSize) return scaleFactor > 0 ? scaleFactor : 1.f;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.f;
    // Every rect under the canvas asks; the logarithms are worked out once per change.
    const glm::vec2 screen = LayoutSize();
    if (memoScaling_ && memoScreen_ == screen && memoReference_ == referenceResolution &&
        memoMatch_ == matchWidthOrHeight)
        return memoResult_;
    const float m = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    const float lw = std::log2(screen.x / referenceResolution.x);
    const float lh = std::log2(screen.y / referenceResolution.y);
    memoScaling_ = true;
    memoScreen_ = screen, memoReference_ = referenceResolution, memoMatch_ = matchWidthOrHeight;
    memoResult_ = std::exp2(lw * (1 - m) + lh * m);
    return memoResult_;
}

glm::vec2 Canvas::LayoutSize() const { return eyes == 2 ? glm::vec2{gScreen.x * 0.5f, gScreen.y} : gScreen; }

float Canvas::EyeOffset() const { return eyes == 2 ? gScreen.x * 0.5f : 0.0f; }

glm::vec2 Canvas::ToFirstEye(glm::vec2 screen) const {
    const float half = EyeOffset();
    if (half > 0 && screen.x >= half) screen.x -= half;
    return screen;
}

glm::vec4 Canvas::ScreenRect() const {
    const glm::vec2 s = LayoutSize();
    return {0, 0, s.x, s.y};
}

void Canvas::Describe(nlohmann::json& out) const {
    out["sortOrder"] = sortOrder;
    if (eyes != 1) out["eyes"] = eyes;
}

}  // namespace rv::ui
