// The four locations' looks. Sky and fog colours start from the content's palette so the
// sky, the fog and the far scenery meet without a seam at the horizon.
#include "game/scenes/LocationLook.h"

#include "engine/core/Log.h"
#include "engine/render/RenderSettings.h"
#include "game/content/meshes/SceneryMeshes.h"

using content::Location;
using content::SceneryMeshes;

LocationLook LocationLook::For(int index) {
    if (index < 0 || index > 3) {
        rv::Log::Warn("Location {} does not exist; using the city", index);
        index = 0;
    }
    LocationLook k;
    k.location = static_cast<Location>(index);
    k.skyTop = glm::vec3(SceneryMeshes::SkyZenith(k.location));
    k.skyHorizon = glm::vec3(SceneryMeshes::SkyHorizon(k.location));
    k.fogColor = glm::vec3(SceneryMeshes::FogColor(k.location));
    switch (k.location) {
        case Location::City:
            // A bright afternoon; tunnels under the city's hills.
            k.skyBottom = {0.30f, 0.34f, 0.30f};
            k.fogStart = 80.0f, k.fogEnd = 380.0f;
            k.ambient = {0.44f, 0.48f, 0.55f};
            k.sunColor = {1.0f, 0.95f, 0.86f}, k.sunIntensity = 1.05f;
            k.sunEuler = {48.0f, -35.0f, 0.0f};
            k.tunnels = true;
            break;
        case Location::Snow:
            // Overcast: low, cold sun and thick fog that swallows the pines.
            k.skyBottom = {0.78f, 0.82f, 0.86f};
            k.fogStart = 40.0f, k.fogEnd = 240.0f;
            k.ambient = {0.58f, 0.62f, 0.70f};
            k.sunColor = {0.86f, 0.90f, 1.0f}, k.sunIntensity = 0.8f;
            k.sunEuler = {28.0f, 20.0f, 0.0f};
            break;
        case Location::Desert:
            // High, hot sun and a long, warm haze.
            k.skyBottom = {0.70f, 0.58f, 0.40f};
            k.fogStart = 120.0f, k.fogEnd = 460.0f;
            k.ambient = {0.52f, 0.46f, 0.38f};
            k.sunColor = {1.0f, 0.90f, 0.72f}, k.sunIntensity = 1.25f;
            k.sunEuler = {62.0f, -60.0f, 0.0f};
            break;
        case Location::Forest:
            // Late, golden light through green haze; a tunnel through the hills.
            k.skyBottom = {0.24f, 0.34f, 0.22f};
            k.fogStart = 60.0f, k.fogEnd = 300.0f;
            k.ambient = {0.38f, 0.46f, 0.40f};
            k.sunColor = {1.0f, 0.86f, 0.64f}, k.sunIntensity = 1.0f;
            k.sunEuler = {30.0f, -50.0f, 0.0f};
            k.tunnels = true;
            break;
    }
    return k;
}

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
}
