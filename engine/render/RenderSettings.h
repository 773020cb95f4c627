// Scene-wide look: ambient light, linear distance fog, the sky gradient and a default sun
// (used when no Light component is enabled). Scenes set these when they build; the render
// system resets them when it starts.
#pragma once
#include <glm/glm.hpp>

namespace rv {

struct RenderSettings {
    glm::vec3 ambientLight{0.42f, 0.46f, 0.52f};  // linear RGB added to every lit surface

    bool fog = true;
    glm::vec3 fogColor{0.70f, 0.80f, 0.90f};  // linear RGB; the horizon colour suits it
    float fogStartDistance = 60.0f;           // metres from the camera
    float fogEndDistance = 320.0f;            // metres; fully fogged beyond

    bool sky = true;                              // draw the gradient for "sky" cameras
    glm::vec3 skyTop{0.20f, 0.45f, 0.85f};        // linear RGB straight up
    glm::vec3 skyHorizon{0.70f, 0.80f, 0.90f};    // at the horizon
    glm::vec3 skyBottom{0.35f, 0.38f, 0.35f};     // straight down
    glm::vec3 sunDirection{-0.35f, -0.8f, 0.5f};  // direction sunlight travels (normalised when used)
    glm::vec3 sunColor{1.0f, 0.95f, 0.85f};       // linear RGB
    float sunIntensity = 1.0f;                    // 0..8
    float sunSize = 0.035f;                       // sun disc radius in the sky, radians (0 hides it)
    glm::vec3 cloudColor{0.95f, 0.96f, 0.98f};    // linear RGB of the sky's cloud puffs
    float cloudCover = 0.0f;                      // 0 (clear) .. 1 (32 clouds round the sky)
    float cloudSeed = 0.0f;                       // picks where the clouds stand (any value)

    static RenderSettings& Get();
    static void Reset();
};

}  // namespace rv
