// The picture on a location's card: the highway of that location seen from the driver's
// height, painted from its look: the sky's gradient, the sun where the location's sun
// stands, its clouds, the land's ground, verge and asphalt colours and the location's own
// roadside scenery (city blocks and street lights, snowy pines and mountains, dunes, mesas
// and cacti, or woods). No meshes are built: it is a few hundred shapes on a canvas,
// painted the first time the card is shown.
#pragma once
#include <glm/glm.hpp>

#include "engine/render/Image.h"
#include "game/content/meshes/LocationStyle.h"

namespace game {

namespace content {

struct LocationScene {
    LocationStyle land;                         // scenery set, ground, verge and asphalt colours
    glm::vec3 skyTop{0.20f, 0.45f, 0.85f};      // linear RGB straight up
    glm::vec3 skyHorizon{0.70f, 0.80f, 0.90f};  // linear RGB at the horizon
    glm::vec3 sunColor{1.0f, 0.95f, 0.85f};     // linear RGB
    glm::vec2 sunAngles{50.0f, -30.0f};         // the sun's height above the horizon and its yaw, degrees
    glm::vec3 cloudColor{0.95f, 0.96f, 0.98f};  // linear RGB
    float cloudCover = 0.4f;                    // 0 clear .. 1 overcast
    float cloudSeed = 0.0f;                     // another value, other places for the clouds
};

class LocationPainter {
public:
    // `width` x `height` pixels, opaque.
    static rv::Image Paint(const LocationScene& scene, int width = 256, int height = 180);
};

}  // namespace content

}  // namespace game
