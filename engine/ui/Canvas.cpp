// Canvas scaling: the width/height match blends in log space, so a screen twice as wide
// and half as tall as the reference keeps unit size at match 0.5.
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/platform/Letterbox.h"
#include "engine/platform/Screen.h"
#include "engine/ui/DrawList.h"

namespace rv::ui {
namespace {
glm::vec2 gScreen{1280, 720};
glm::vec4 gSafe{0};  // left, bottom, right, top, px

// The insets that fit a layout of `size`: each kept under a third of its side.
glm::vec4 Fitted(glm::vec4 in, glm::vec2 size) {
    in = glm::max(in, glm::vec4(0));
    const float w = size.x / 3, h = size.y / 3;
    return {std::min(in.x, w), std::min(in.y, h), std::min(in.z, w), std::min(in.w, h)};
}

// The insets left inside the game's picture: a portrait window's letterbox bars already keep
// the picture clear of a notch above or below it.
glm::vec4 ViewInsets() {
    const ViewRect v = Screen::viewRect();
    if (static_cast<float>(v.width) != gScreen.x || static_cast<float>(v.height) != gScreen.y) return gSafe;
    const glm::vec4 margins{static_cast<float>(v.x), static_cast<float>(v.y),
                            static_cast<float>(Screen::width() - v.x - v.width),
                            static_cast<float>(Screen::height() - v.y - v.height)};
    return glm::max(gSafe - margins, glm::vec4(0));
}

glm::vec2 SafeSize(glm::vec2 size) {
    const glm::vec4 in = Fitted(ViewInsets(), size);
    return {size.x - in.x - in.z, size.y - in.y - in.w};
}
}  // namespace

glm::vec2 Canvas::ScreenSize() { return gScreen; }

glm::vec4 Canvas::SafeInsets() { return gSafe; }

void Canvas::SetSafeInsets(glm::vec4 insets) {
    gSafe = glm::max(insets, glm::vec4(0));
    DrawList::Invalidate();
}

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
    const glm::vec2 screen = SafeSize(LayoutSize());
    if (memoScaling_ && memoScreen_ == screen && memoReference_ == referenceResolution &&
        memoMatch_ == matchWidthOrHeight && memoMode_ == screenMatch)
        return memoResult_;
    const float m = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    const float lw = std::log2(screen.x / referenceResolution.x);
    const float lh = std::log2(screen.y / referenceResolution.y);
    memoScaling_ = true;
    memoScreen_ = screen, memoReference_ = referenceResolution, memoMatch_ = matchWidthOrHeight;
    memoMode_ = screenMatch;
    // A VR eye's half is as tall as the screen and half as wide: it keeps the blend, which the
    // viewer's lenses were laid out for.
    const bool expand = screenMatch == ScreenMatch::Expand && eyes == 1;
    memoResult_ = expand ? std::exp2(std::min(lw, lh)) : std::exp2(lw * (1 - m) + lh * m);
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
    const glm::vec4 in = Fitted(ViewInsets(), s);
    return {in.x, in.y, s.x - in.x - in.z, s.y - in.y - in.w};
}

void Canvas::Describe(nlohmann::json& out) const {
    out["sortOrder"] = sortOrder;
    if (eyes != 1) out["eyes"] = eyes;
}

}  // namespace rv::ui
