#include "engine/ui/DropdownItem.h"

#include "engine/ui/Dropdown.h"

namespace rv::ui {

void DropdownItem::Awake() {
    Button::Awake();
    onClick.AddListener([this] {
        // The dropdown may be gone by now (its scene unloading); then the row does nothing.
        if (auto* d = dynamic_cast<Dropdown*>(owner.Get())) d->OnItemChosen(index);
    });
}

}  // namespace rv::ui
