// The kit car's looks, generated from its tuning: a low-poly body (chassis, glass cabin,
// roof, bumpers), wheels and glowing lamps, added as mesh renderers to given objects.
// Kept apart from the car's physics so that drawing and simulation stay independent.
#pragma once
#include <cstdint>

#include "kits/vehicle/CarTuning.h"

namespace rv {
class GameObject;
}

namespace rv::vehicle {

class CarVisuals {
public:
    // Chassis box height as a share of the body height (the collider uses the same).
    static constexpr float kChassisShare = 0.55f;

    static void AddBody(GameObject* body, const CarTuning& tuning);
    static void AddWheel(GameObject* wheel, const CarTuning& tuning);
    static void AddLamp(GameObject* lamp, uint32_t rgb);
};

}  // namespace rv::vehicle
