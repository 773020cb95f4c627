// A push button. A press followed by a release over the button is a click (onClick).
// Every press and release of any button is also announced on two static events with the
// button object's name, which the game's menus listen to.
#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace rv::ui {

class Button : public Selectable {
public:
    UiEvent<> onClick;

    // Raised with the object's name when an interactable button is pressed / released.
    static Event<const std::string&> pointerDown;
    static Event<const std::string&> pointerUp;

    // A click from code (or a message "Press"): runs onClick if interactable.
    void Press();

    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnUiPointerDown(const PointerEventData& e) override;
    void OnUiPointerUp(const PointerEventData& e) override;

    const MethodTable& Methods() const override;
    const char* TypeName() const override { return "Button"; }

protected:
    void OnClicked() override;
};

}  // namespace rv::ui
