// One row of an open dropdown list: a button that hands its index back to the dropdown.
#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace rv::ui {

class Dropdown;

class DropdownItem : public Button {
public:
    int index = 0;
    Handle<Component> owner;  // the Dropdown that opened the list

    void Awake() override;
    const char* TypeName() const override { return "DropdownItem"; }
};

}  // namespace rv::ui
