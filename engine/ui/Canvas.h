// The root of a screen-space overlay UI. Layout under it is in canvas units that scale with
// the screen: a reference resolution (1280x720 by default) and a width/height match decide
// how many pixels one unit is. Canvases draw in sort order (higher on top), then in
// hierarchy order.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace rv::ui {

class Canvas : public Component {
public:
    Canvas();
    ~Canvas() override;

    glm::vec2 referenceResolution{1280, 720};  // canvas units of a reference screen
    float matchWidthOrHeight = 0.5f;           // 0 = follow width, 1 = follow height (0..1)
    bool scaleWithScreenSize = true;           // false: constant pixel size (scaleFactor)
    float scaleFactor = 1;                     // pixels per unit when not scaling (>0)
    int sortOrder = 0;                         // higher draws on top and is hit first

    // Pixels per canvas unit for the current screen.
    float ScaleFactor() const;
    // The screen rect this canvas covers: (0, 0, screen width, screen height).
    glm::vec4 ScreenRect() const;

    // The screen size the UI lays out for; the UI system sets it from the drawable each
    // frame (headless: 1280x720 unless a test sets another).
    static glm::vec2 ScreenSize();
    static void SetScreenSize(glm::vec2 pixels);

    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "Canvas"; }

private:
    // ScaleFactor for the inputs it was last worked out from.
    mutable glm::vec2 memoScreen_{0}, memoReference_{0};
    mutable float memoMatch_ = -1, memoResult_ = 1;
    mutable bool memoScaling_ = false;
};

}  // namespace rv::ui
