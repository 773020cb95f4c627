// The placement of a UI object inside its parent's rectangle: anchors (fractions of the
// parent, 0..1), a pivot (fraction of its own rect), a position of the pivot relative to
// the anchors and a size added to the anchors' span, both in canvas units. The world rect
// is computed from the parent chain up to the canvas, which covers the screen; the
// object's Transform local scale (x, y) scales it around its pivot, children included.
// The layout is cached: it is worked out again only when this object's or a parent's
// fields, transform, components or the screen size change.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace rv {
class CanvasGroup;
class GameObject;
class Transform;
}  // namespace rv

namespace rv::ui {

class Canvas;

class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};   // 0..1 of the parent rect
    glm::vec2 anchorMax{0.5f, 0.5f};   // 0..1 of the parent rect
    glm::vec2 pivot{0.5f, 0.5f};       // 0..1 of the own rect
    glm::vec2 anchoredPosition{0, 0};  // canvas units, pivot relative to the anchor point
    glm::vec2 sizeDelta{100, 100};     // canvas units added to the anchors' span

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
    // Pixels per canvas unit of the canvas above (1 without one).
    float canvasScale() const;
    // Canvas groups from this object up to the root, combined (enabled groups only):
    // alpha product (0..1) and whether all let pointers hit / press.
    float GroupAlpha() const;
    bool GroupBlocksRaycasts() const;
    bool GroupInteractable() const;

    // A new UI object with a RectTransform under `parent` (null: a root object).
    static GameObject* CreateUiObject(const std::string& name, Transform* parent = nullptr);
    // The object's RectTransform, added when it has none.
    static RectTransform* Of(GameObject* g);

    // The dump's `rect`: [x, y, width, height] in window pixels from the top-left corner
    // (the letterbox offset of a portrait window included), so scripts can check layouts.
    void Describe(nlohmann::json& out) const override;
    // GetWorldRect() in window pixels, top-left origin, as the dump gives it.
    glm::vec4 WindowRect() const;
    const char* TypeName() const override { return "RectTransform"; }

private:
    struct Frame {
        glm::vec4 local{0};  // rect in the parent's unscaled frame (px)
        glm::vec2 scale{1};  // parent frame -> screen
        glm::vec2 offset{0};
    };
    struct GroupRef {
        CanvasGroup* group = nullptr;
        LifeToken life;
    };
    // What the layout depends on (keys), what it found up the hierarchy (structure) and
    // the result, stamped with a revision that children compare against.
    struct Layout {
        // Structure, looked up again when the transform version or component count moves.
        bool structureKnown = false;
        bool direct = false;    // the parent rect sits on the parent object (or none above)
        uint64_t version = 0;   // Transform::version() at the lookup
        size_t components = 0;  // own component count at the lookup
        RectTransform* parent = nullptr;
        LifeToken parentLife;
        Canvas* ownCanvas = nullptr;
        Canvas* foundCanvas = nullptr;  // nearest canvas when the chain is not direct
        std::vector<GroupRef> groups;   // on this object and objects up to the parent rect
        // Keys of the computed result.
        bool computed = false;
        const RectTransform* keyParent = nullptr;
        uint64_t parentRevision = 0;
        glm::vec2 anchorMin{0}, anchorMax{0}, pivot{0}, anchoredPosition{0}, sizeDelta{0}, screen{0};
        glm::vec4 safe{0};  // the canvas's safe-area insets
        // Result.
        Canvas* canvas = nullptr;
        float scale = 1;        // pixels per canvas unit
        glm::vec2 ownScale{1};  // local scale applied about the pivot (1 on a canvas)
        Frame frame;
        glm::vec4 world{0};  // screen px
        uint64_t revision = 0;
        uint64_t pass = 0;  // layout pass that last confirmed it
    };
    const Layout& Resolve() const;
    bool StructureHolds() const;
    void LookUpStructure() const;
    template <class F>
    bool ForEachGroup(F f) const;
    mutable Layout layout_;
};

}  // namespace rv::ui
