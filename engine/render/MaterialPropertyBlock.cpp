// Named per-renderer overrides.
#include "engine/render/MaterialPropertyBlock.h"

namespace rv {

// The fallback is for names that are not stored; a stored 0 is returned as 0 and still counts as
// an override.
float MaterialPropertyBlock::GetFloat(const std::string& name, float fallback) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? fallback : it->second;
}

glm::vec4 MaterialPropertyBlock::GetColor(const std::string& name, const glm::vec4& fallback) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? fallback : it->second;
}

}  // namespace rv
