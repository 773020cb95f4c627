// What the UI's event system tells a widget about one pointer (a finger or the mouse).
#pragma once
#include <glm/glm.hpp>

namespace rv::ui {

struct PointerEventData {
    int pointerId = 0;           // finger id; the mouse is finger 0; -1 = scripted press
    glm::vec2 position{0};       // screen pixels, origin bottom-left
    glm::vec2 pressPosition{0};  // where the pointer went down
    glm::vec2 delta{0};          // movement since the last event (px)
    bool inside = true;          // on release: the pointer is still over the widget
    bool hasPosition = true;     // false for scripted presses that name an object only
};

// Widgets that want positions (sliders, the steering wheel, buttons that must know whether
// a release is inside) implement this next to rv::PointerHandler.
class UiPointerTarget {
public:
    virtual ~UiPointerTarget() = default;
    virtual void OnUiPointerDown(const PointerEventData&) {}
    virtual void OnUiDrag(const PointerEventData&) {}
    virtual void OnUiPointerUp(const PointerEventData&) {}
};

}  // namespace rv::ui
