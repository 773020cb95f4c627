// Reading the VR tuning with range checks.
#include "game/driving/VrSettings.h"

#include <cmath>

#include "engine/core/Log.h"
#include "game/core/GamePrefs.h"

namespace game {

namespace {
float Checked(const char* key, float def, float lo, float hi) {
    const float v = GamePrefs::GetFloat(key, def);
    if (!std::isfinite(v) || v < lo || v > hi) {
        rv::Log::Warn("VR settings: \"{}\" = {} is outside {}..{}; using {}", key, v, lo, hi, def);
        return def;
    }
    return v;
}
}  // namespace

float VrSettings::Ipd() {
    // An absent key reads as the default; a stored 0 (never set by the player) would put
    // both eyes in one place, so it counts as out of range.
    return Checked(VrIpd, kDefaultIpd, kMinIpd, kMaxIpd);
}

float VrSettings::LensStrength() {
    return Checked(VrLensStrength, kDefaultLensStrength, 0.0f, kMaxLensStrength);
}

}  // namespace game
