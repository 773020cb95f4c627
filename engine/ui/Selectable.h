// The base of the widgets a pointer can operate (buttons, toggles, sliders, scrollbars,
// dropdowns): an interactable flag and the tint of its target graphic in each state.
// Presses come from the UI event system (with positions) or from the scenario runner's
// press/release steps (by object name, through rv::PointerHandler).
#pragma once
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Pointer.h"
#include "engine/ui/PointerEventData.h"

namespace rv::ui {

class Graphic;

struct ColorBlock {
    glm::vec4 normalColor{1, 1, 1, 1};
    glm::vec4 highlightedColor{0.96f, 0.96f, 0.96f, 1};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;  // 1..5
};

class Selectable : public Behaviour, public PointerHandler, public UiPointerTarget {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    // Tinted by state; defaults to a graphic on this object. A handle: the graphic may sit on a
    // child that is destroyed first.
    Handle<Graphic> targetGraphic;
    ColorBlock colors;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    bool IsInteractable() const;  // interactable and active and enabled
    bool isPressed() const { return pressCount_ > 0; }
    int pressCount() const { return pressCount_; }  // pointers holding it
    State state() const;

    // rv::PointerHandler: scripted presses by name (no position).
    void OnPointerDown() override;
    void OnPointerUp() override;
    bool AcceptsPointer() const override { return IsInteractable(); }

    // UiPointerTarget: presses from the event system. Derived widgets extend these.
    void OnUiPointerDown(const PointerEventData& e) override;
    void OnUiPointerUp(const PointerEventData& e) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "Selectable"; }

protected:
    // A press that ended over the widget with no other pointer still holding it.
    virtual void OnClicked() {}
    void ApplyTint();
    // Forget every press (disabled, made non-interactable) without clicking.
    virtual void ReleaseAll();

private:
    bool interactable_ = true;
    int pressCount_ = 0;  // pointers holding it (multi-touch)
    bool armed_ = false;  // pressed while interactable; a release inside clicks
};

}  // namespace rv::ui
