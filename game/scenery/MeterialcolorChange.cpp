/*
 * At start each non-null material gets its own roll of the palette, written to its "_TintColor".
 * The materials are shared pointers, so the tint shows wherever the same material object is used.
 * With two colours the first one always comes up.
 */
#include "game/scenery/MeterialcolorChange.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game {

int MeterialcolorChange::PickIndex(int count) {
    // Range(0, count - 1) excludes count - 1; with one colour it collapses to 0.
    return count <= 1 ? 0 : rv::Random::Range(0, count - 1);
}

void MeterialcolorChange::Start() {
    if (Colors.empty()) {
        rv::Log::Warn("MeterialcolorChange on '{}' has no colours", name());
        return;
    }
    for (auto& m : materials)
        if (m)
            m->SetColor("_TintColor",
                        Colors[static_cast<size_t>(PickIndex(static_cast<int>(Colors.size())))]);
}

}  // namespace game
