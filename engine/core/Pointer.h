// What a pointer (a touch, the mouse, the runner's click step) can press: UI buttons and
// other widgets implement it.
#pragma once

namespace rv {

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown() = 0;
    virtual void OnPointerUp() = 0;
    virtual bool AcceptsPointer() const { return true; }  // e.g. an interactable button
};

}  // namespace rv
