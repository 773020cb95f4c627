// The placement of a UI object inside its parent's rectangle: anchors (fractions of the
// parent, 0..1), a pivot (fraction of its own rect), a position of the pivot relative to
// the anchors and a size added to the anchors' span, both in canvas units. The world rect
// is computed from the parent chain up to the canvas, which covers the screen; the
// object's Transform local scale (x, y) scales it around its pivot, children included.
#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Component.h"

namespace rv {
class GameObject;
class Transform;
}

namespace rv::ui {

class Canvas;

class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};    // 0..1 of the parent rect
    glm::vec2 anchorMax{0.5f, 0.5f};    // 0..1 of the parent rect
    glm::vec2 pivot{0.5f, 0.5f};        // 0..1 of the own rect
    glm::vec2 anchoredPosition{0, 0};   // canvas units, pivot relative to the anchor point
    glm::vec2 sizeDelta{100, 100};      // canvas units added to the anchors' span

    // Screen pixels (origin bottom-left): x, y, width, height.
    glm::vec4 GetWorldRect() const;
    bool ContainsScreenPoint(glm::vec2 screen) const;
    // The size of the rect in canvas units (anchors' span of the parent plus sizeDelta).
    glm::vec2 rectSize() const;
    // The pivot in screen pixels.
    glm::vec2 WorldPivot() const;

    // Shorthands: fill the parent with optional insets (canvas units); a fixed-size box.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    void SetBox(glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec2 pivotFraction = {0.5f, 0.5f});

    Canvas* canvas() const;  // the nearest canvas up the chain, or null
    RectTransform* parentRect() const;

    // A new UI object with a RectTransform under `parent` (null: a root object).
    static GameObject* CreateUiObject(const std::string& name, Transform* parent = nullptr);
    // The object's RectTransform, added when it has none.
    static RectTransform* Of(GameObject* g);

    const char* TypeName() const override { return "RectTransform"; }

private:
    struct Frame {
        glm::vec4 local;   // rect in the parent's unscaled frame (px)
        glm::vec2 scale;   // parent frame -> screen
        glm::vec2 offset;
    };
    Frame Compute() const;
};

}  // namespace rv::ui
