// A group fade for a UI subtree: its alphaMultiplier applies to every graphic below the
// object (the UI reads it from the parents of each graphic). Animations fade it by name.
#pragma once
#include "engine/core/Component.h"
#include "engine/render/Fadeable.h"

namespace rv {

class CanvasGroup : public Component, public Fadeable {
public:
    bool interactable = true;    // pointers may press widgets below
    bool blocksRaycasts = true;  // widgets below can be hit at all

    // Product of the alphas of every enabled CanvasGroup from `object` up to the root (0..1).
    static float GroupAlpha(const GameObject* object);

    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "CanvasGroup"; }
};

}  // namespace rv
