// Turns touches and the mouse into presses, drags and releases of UI widgets, and of
// scene objects under the pointer (through the main camera and a physics ray cast).
// Each finger is tracked on its own, so two thumbs can hold gas and steering at once; the
// mouse acts as finger 0 while no finger touches. The widget hit is the topmost
// interactable one: canvases by sort order, then later siblings over earlier ones; a
// graphic that takes rays but offers nothing to press (a panel) blocks what is below it.
#pragma once
#include <glm/glm.hpp>
#include <map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/PointerEventData.h"

namespace rv {
class Component;
class GameObject;
}  // namespace rv

namespace rv::ui {

class Graphic;

class EventSystem {
public:
    EventSystem();
    ~EventSystem();
    static EventSystem* current();

    // Read rv::Input for this frame and deliver the events.
    void Process();
    // The component that would take a press at `screen`: a UI widget, else null.
    Component* RaycastUi(glm::vec2 screen) const;
    // Every raycast-target graphic under `screen`, topmost first.
    std::vector<Graphic*> RaycastAllGraphics(glm::vec2 screen) const;
    // The handler of a 3D object under `screen` (camera ray and physics), else null.
    Component* RaycastWorld(glm::vec2 screen) const;

    // Deliver one pointer by hand (tests, tools).
    void PointerDown(int pointerId, glm::vec2 screen);
    void PointerMove(int pointerId, glm::vec2 screen);
    void PointerUp(int pointerId, glm::vec2 screen);
    void CancelAll();
    bool IsPointerOverUi(glm::vec2 screen) const;
    size_t ActivePointers() const { return pointers_.size(); }

private:
    struct PointerState {
        Handle<Component> target;
        PointerEventData data;
    };
    std::map<int, PointerState> pointers_;
    bool mouseDown_ = false;
};

}  // namespace rv::ui
