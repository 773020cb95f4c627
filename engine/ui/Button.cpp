#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"

namespace rv::ui {

Event<const std::string&> Button::pointerDown;
Event<const std::string&> Button::pointerUp;

void Button::OnPointerDown() { Selectable::OnPointerDown(); }
void Button::OnPointerUp() { Selectable::OnPointerUp(); }

void Button::OnUiPointerDown(const PointerEventData& e) {
    if (!IsInteractable()) return;
    const bool first = !isPressed();
    Selectable::OnUiPointerDown(e);
    // One announcement per press of the button, however many fingers join in.
    if (first) pointerDown.Raise(name());
}

void Button::OnUiPointerUp(const PointerEventData& e) {
    if (!isPressed()) return;
    // The last finger up announces the release before the click, as presses come first.
    if (pressCount() == 1) pointerUp.Raise(name());
    Selectable::OnUiPointerUp(e);
}

void Button::OnClicked() { onClick.Invoke(); }

void Button::Press() {
    if (IsInteractable()) onClick.Invoke();
}

const MethodTable& Button::Methods() const {
    static const MethodTable table(Selectable::Methods(), {RV_METHOD(Button, Press)});
    return table;
}

}  // namespace rv::ui
