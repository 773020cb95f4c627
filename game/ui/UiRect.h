// Where a toolkit widget goes in its parent: the RectTransform fields as one value, so a
// builder call reads as "name, parent, where, what". Anchors and pivot are fractions of the
// parent / own rect (0..1); position and size are canvas units (1280x720 reference).
#pragma once
#include <glm/glm.hpp>

#include "engine/ui/RectTransform.h"

namespace game {

struct UiRect {
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 position{0, 0};  // of the pivot from the anchor point
    glm::vec2 size{100, 100};  // added to the anchors' span

    // A fixed-size box around `position` from one anchor point.
    static UiRect At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f}) {
        return {anchor, anchor, pivot, position, size};
    }
    // A box centred in the parent.
    static UiRect Centered(glm::vec2 position, glm::vec2 size) { return At({0.5f, 0.5f}, position, size); }
    // The parent's whole rect, less optional insets (canvas units).
    static UiRect Fill(float left = 0, float bottom = 0, float right = 0, float top = 0) {
        return {{0, 0},
                {1, 1},
                {0.5f, 0.5f},
                {(left - right) * 0.5f, (bottom - top) * 0.5f},
                {-(left + right), -(bottom + top)}};
    }

    void ApplyTo(rv::ui::RectTransform& r) const {
        r.anchorMin = anchorMin;
        r.anchorMax = anchorMax;
        r.pivot = pivot;
        r.anchoredPosition = position;
        r.sizeDelta = size;
    }
};

// Anchor points of a parent rect.
namespace UiAnchor {
inline constexpr glm::vec2 Center{0.5f, 0.5f}, Top{0.5f, 1}, Bottom{0.5f, 0}, Left{0, 0.5f}, Right{1, 0.5f},
    TopLeft{0, 1}, TopRight{1, 1}, BottomLeft{0, 0}, BottomRight{1, 0};
}

}  // namespace game
