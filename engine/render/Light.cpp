// Directional lights and the choice of the scene's sun.
#include "engine/render/Light.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"

namespace rv {
namespace {
// Built on first use, so a Light constructed during static initialisation finds it ready.
std::vector<Light*>& Registry() {
    static std::vector<Light*> all;
    return all;
}
}  // namespace

Light::Light() { Registry().push_back(this); }
Light::~Light() {
    // Unlisting here keeps All and Main from handing out a dangling pointer.
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}
const std::vector<Light*>& Light::All() { return Registry(); }

glm::vec3 Light::direction() const {
    // Without an object to take a direction from, the light points straight down.
    return gameObject() ? gameObject()->transform()->forward() : glm::vec3(0, -1, 0);
}

Light* Light::Main() {
    Light* best = nullptr;
    // The strict comparison lets the earliest-created light win a tie.
    for (Light* l : Registry())
        if (l->isActiveAndEnabled() && (!best || l->intensity > best->intensity)) best = l;
    return best;
}

void Light::Describe(nlohmann::json& out) const { out["intensity"] = intensity; }

}  // namespace rv
