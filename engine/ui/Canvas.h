// The root of a screen-space overlay UI. Layout under it is in canvas units that scale with
// the screen: a reference resolution (1280x720 by default) and a screen match decide how
// many pixels one unit is. The default match (Expand) keeps the whole reference in view on
// any shape of screen: a square or 21:9 window gets more room, never a cut-off edge. The
// canvas lays out inside the screen's safe area (a notch, rounded corners: insets the
// platform layer sets, none on a desktop). Canvases draw in sort order (higher on top), then in
// hierarchy order. A canvas for a VR viewer (`eyes` 2) lays out for one eye, the left half
// of the screen, and is drawn again in the right half, so each eye sees all of it.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace rv::ui {

class Canvas : public Component {
public:
    Canvas();
    ~Canvas() override;

    glm::vec2 referenceResolution{1280, 720};  // canvas units of a reference screen
    enum class ScreenMatch {
        Expand,  // the reference fits inside the screen: the smaller of width and height ratios
                 // (a VR canvas's eye half blends, as Blend)
        Blend,   // blend width and height ratios by matchWidthOrHeight
    };
    ScreenMatch screenMatch = ScreenMatch::Expand;
    float matchWidthOrHeight = 0.5f;  // Blend: 0 = follow width, 1 = follow height (0..1)
    bool scaleWithScreenSize = true;  // false: constant pixel size (scaleFactor)
    float scaleFactor = 1;            // pixels per unit when not scaling (>0)
    int sortOrder = 0;                // higher draws on top and is hit first
    int eyes = 1;                     // 1: covers the screen; 2: the left half, drawn again in the right half

    // The screen size this canvas lays out for: the screen, or one eye's half of it.
    glm::vec2 LayoutSize() const;
    // Screen pixels between an eye's drawing and the next eye's (0 with one eye).
    float EyeOffset() const;
    // A point of either eye's half in the left eye's pixels (unchanged with one eye).
    glm::vec2 ToFirstEye(glm::vec2 screen) const;

    // Pixels per canvas unit for the current screen.
    float ScaleFactor() const;
    // The screen rect this canvas lays out in: the layout size less the safe-area insets.
    glm::vec4 ScreenRect() const;

    // The screen size the UI lays out for; the UI system sets it from the drawable each
    // frame (headless: 1280x720 unless a test sets another).
    static glm::vec2 ScreenSize();
    static void SetScreenSize(glm::vec2 pixels);
    // Window pixels at each edge that the UI keeps clear (notches, rounded corners, a
    // system bar): left, bottom, right, top. Negative values count as 0; what a portrait
    // window's letterbox bars already cover is not taken again, and each inset is kept under
    // a third of the screen's side.
    static glm::vec4 SafeInsets();
    static void SetSafeInsets(glm::vec4 leftBottomRightTop);

    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "Canvas"; }

private:
    // ScaleFactor for the inputs it was last worked out from.
    mutable glm::vec2 memoScreen_{0}, memoReference_{0};
    mutable ScreenMatch memoMode_ = ScreenMatch::Expand;
    mutable float memoMatch_ = -1, memoResult_ = 1;
    mutable bool memoScaling_ = false;
};

}  // namespace rv::ui
