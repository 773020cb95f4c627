// How one highway location looks: sky gradient, sun and clouds, fog, sun and ambient light colours, and
// its land (which roadside scenery lines the road, ground, road and tunnel colours). One look
// per entry of the location catalogue; a scene applies its look to the render settings when
// it builds.
#pragma once
#include <glm/glm.hpp>
#include <string>

#include "game/content/meshes/LocationStyle.h"

namespace game {

// What falls from the sky on a highway run there: rain (with its sound, hidden in tunnels),
// snow, or nothing.
enum class LocationWeather { None = 0, Rain = 1, Snow = 2 };

struct LocationLook {
    content::LocationStyle style;               // scenery set and land, road and tunnel colours
    glm::vec3 skyTop{0.20f, 0.45f, 0.85f};      // linear RGB straight up
    glm::vec3 skyHorizon{0.70f, 0.80f, 0.90f};  // linear RGB at the horizon
    glm::vec3 skyBottom{0.35f, 0.38f, 0.35f};   // linear RGB straight down
    glm::vec3 fogColor{0.70f, 0.80f, 0.90f};    // linear RGB
    float fogStart = 60.0f;                     // m from the camera
    float fogEnd = 320.0f;                      // m, fully fogged beyond
    glm::vec3 ambient{0.42f, 0.46f, 0.52f};     // linear RGB
    glm::vec3 sunColor{1.0f, 0.95f, 0.85f};     // linear RGB
    float sunIntensity = 1.0f;                  // 0..8
    glm::vec3 sunEuler{50.0f, -30.0f, 0.0f};    // sun object's rotation, degrees
    float sunSize = 0.035f;                     // sun disc radius in the sky, radians 0..0.2
    glm::vec3 cloudColor{0.95f, 0.96f, 0.98f};  // linear RGB of the clouds' lit tops
    float cloudCover = 0.4f;                    // 0 clear .. 1 the most clouds the sky draws
    float cloudSeed = 0.0f;                     // 0..1000: another value, other places for the clouds
    bool tunnels = false;                       // some road pieces run through a tunnel
    int tunnelEvery = 6;                        // where tunnels: one roadside strip (60 m) in n, 1..100
    LocationWeather weather = LocationWeather::None;

    // The look of location `location` (<assets>/locations/catalog.json, see LocationLooks);
    // an index the catalogue does not hold logs a warning and gives the first location.
    static LocationLook For(int location);
    // The weather of the location whose scene is `scene` ("Level" + (i + 1)); none for any
    // other scene.
    static LocationWeather WeatherOfScene(const std::string& scene);
    // "none", "rain", "snow"; false (and `out` unchanged) for any other name.
    static bool WeatherNamed(const std::string& name, LocationWeather& out);
    // Writes sky, fog and ambient light into rv::RenderSettings.
    void Apply() const;
};

}  // namespace game
