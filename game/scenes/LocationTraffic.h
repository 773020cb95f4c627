// The traffic side of a location scene: the highway handler, the road, the traffic pools
// and the player car templates, through the traffic scene builder; and the readings of
// that side the dump shows.
#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "game/catalog/LocationLook.h"

namespace game {

struct LocationSceneObjects;
struct DrivingSceneObjects;

class LocationTraffic {
public:
    static void Build(const LocationLook& look, LocationSceneObjects& scene, DrivingSceneObjects& driving,
                      bool autopilot);

    struct CarReading {
        std::string name;
        bool active = false;
        glm::vec3 position{0.0f};
        bool immobilized = false;
    };
    // The run's "started" flag of the highway handler (false when there is none).
    static bool GameStarted();
    // Every pooled traffic car of the scene, one-way pool first, in pool order.
    static std::vector<CarReading> TrafficCars();
};

}  // namespace game
