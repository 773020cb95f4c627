// Group fades: alphas multiply down the hierarchy.
#include "engine/render/CanvasGroup.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"

namespace rv {

float CanvasGroup::GroupAlpha(const GameObject* object) {
    float a = 1.0f;
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>())
            if (g->enabled()) a *= g->alphaMultiplier;
    return a;
}

void CanvasGroup::Describe(nlohmann::json& out) const { out["alpha"] = alphaMultiplier; }

}  // namespace rv
