/*
 * Gives the object's own MeshRenderer one entry of `materials`, picked once at start; with no
 * renderer or an empty list it logs a warning and leaves the object as it was.
 */
#include "game/scenery/MaterialRandomChanger.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void MaterialRandomChanger::Start() {
    auto* renderer = gameObject()->GetComponent<rv::MeshRenderer>();
    if (!renderer || materials.empty()) {
        rv::Log::Warn("MaterialRandomChanger on '{}' has no renderer or no materials", name());
        return;
    }
    // Range leaves out its upper bound, so three materials give index 0, 1 or 2.
    renderer->SetMaterial(
        materials[static_cast<size_t>(rv::Random::Range(0, static_cast<int>(materials.size())))]);
}

}  // namespace game
