/*
 * Gives components their owner lookups, enabled switch and life flag, with empty defaults for
 * method tables and dumps.
 */
#include "engine/core/Component.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace rv {

Component::Component() : life_(std::make_shared<bool>(true)) {}
// The flag is shared, so a token copied from Life() outlives the component and reads false from
// here on.
Component::~Component() { *life_ = false; }

Transform* Component::transform() const { return owner_ ? owner_->transform() : nullptr; }
const std::string& Component::name() const { return owner_->name(); }
const std::string& Component::tag() const { return owner_->tag(); }
bool Component::CompareTag(const std::string& t) const { return owner_ && owner_->CompareTag(t); }

void Component::SetEnabled(bool on) {
    if (on == enabled_) return;
    // Set before World is told, so isActiveAndEnabled() already reflects the change during that
    // call.
    enabled_ = on;
    World::Get().OnComponentEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

const MethodTable& Component::Methods() const {
    static const MethodTable empty;
    return empty;
}

void Component::Describe(nlohmann::json&) const {}

}  // namespace rv
