// A location's look, from the location catalogue (LocationLooks), applied to the render settings.
#include "game/catalog/LocationLook.h"

#include "engine/core/Log.h"
#include "engine/render/RenderSettings.h"
#include "game/catalog/LocationLooks.h"

namespace game {

// An index outside the catalogue falls back to entry 0 with a warning, which relies on the
// catalogue holding at least one location.
LocationLook LocationLook::For(int index) {
    if (index < 0 || index >= LocationLooks::Count()) {
        rv::Log::Warn("Location {} does not exist; using the first location", index);
        index = 0;
    }
    return LocationLooks::Get()[static_cast<size_t>(index)];
}

// Scene numbers start at 1 and catalogue entries at 0, so "Level3" reads entry 2. "Level",
// "Level0", "Level2b" and numbers past the catalogue give None.
LocationWeather LocationLook::WeatherOfScene(const std::string& scene) {
    const std::string prefix = "Level";
    if (scene.size() <= prefix.size() || scene.compare(0, prefix.size(), prefix) != 0)
        return LocationWeather::None;
    int number = 0;
    for (size_t i = prefix.size(); i < scene.size(); ++i) {
        // Testing the number before it grows stops a long run of digits from overflowing int.
        if (scene[i] < '0' || scene[i] > '9' || number > LocationLooks::kMaxLocations)
            return LocationWeather::None;
        number = number * 10 + (scene[i] - '0');
    }
    if (number < 1 || number > LocationLooks::Count()) return LocationWeather::None;
    return LocationLooks::Get()[static_cast<size_t>(number - 1)].weather;
}

// Matching is exact and case-sensitive: "Rain" is unknown, returns false and leaves `out`
// unchanged.
bool LocationLook::WeatherNamed(const std::string& name, LocationWeather& out) {
    static const struct {
        const char* name;
        LocationWeather weather;
    } kNames[] = {
        {"none", LocationWeather::None}, {"rain", LocationWeather::Rain}, {"snow", LocationWeather::Snow}};
    for (const auto& n : kNames)
        if (name == n.name) {
            out = n.weather;
            return true;
        }
    return false;
}

// Overwrites the shared render settings, so the last look applied wins. Sky and fog are switched
// on whatever their earlier state; `weather` is not applied here.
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
