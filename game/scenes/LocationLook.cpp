// A location's look, from the location catalogue (LocationLooks), applied to the render settings.
#include "game/scenes/LocationLook.h"

#include "engine/core/Log.h"
#include "engine/render/RenderSettings.h"
#include "game/scenes/LocationLooks.h"

namespace game {

// Looks up a location's settings and copies them into the shared render settings. An index out of
// range, negative included, logs a warning and falls back to entry 0. The look is returned by
// value, so changing it leaves the catalogue alone.
LocationLook LocationLook::For(int index) {
    if (index < 0 || index >= LocationLooks::Count()) {
        rv::Log::Warn("Location {} does not exist; using the first location", index);
        index = 0;
    }
    return LocationLooks::Get()[static_cast<size_t>(index)];
}

// The sun's direction is not set here: LocationScene::Build turns the Sun object by sunEuler.
void LocationLook::Apply() const {
    rv::RenderSettings& r = rv::RenderSettings::Get();
    r.sky = true;
    r.skyTop = skyTop;
    r.skyHorizon = skyHorizon;
    r.skyBottom = skyBottom;
    r.fog = true;
    r.fogColor = fogColor;
    r.fogStartDistance = fogStart;
    r.fogEndDistance = fogEnd;
    r.ambientLight = ambient;
    r.sunColor = sunColor;
    r.sunIntensity = sunIntensity;
    r.sunSize = sunSize;
    r.cloudColor = cloudColor;
    r.cloudCover = cloudCover;
    r.cloudSeed = cloudSeed;
}

}  // namespace game
