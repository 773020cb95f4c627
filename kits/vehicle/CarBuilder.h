// Builds a drivable car object from a tuning: a rigid body with a box collider, a raycast
// vehicle with four wheels, a low-poly body and wheel meshes, lamps, sounds and the
// CarController. Shared by the test scene, tests, benchmarks and any game spawn that wants
// the kit's own car. Child objects are named so a script or bug report can find them:
// "Body", "Wheel_FL", "Wheel_FR", "Wheel_RL", "Wheel_RR", "LowBeam_L", "LowBeam_R",
// "Hazard_FL", "Hazard_FR", "Hazard_RL", "Hazard_RR".
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "kits/vehicle/CarTuning.h"

namespace rv::vehicle {

struct CarBuildOptions {
    CarTuning tuning;
    std::string name = "PlayerCar";
    std::string tag = "Player";
    glm::vec3 position{0.0f, 1.0f, 0.0f};  // where the body's centre starts, metres
    glm::quat rotation{1, 0, 0, 0};
    bool meshes = true;          // body and wheel meshes (off for a bare physics car)
    bool lights = true;          // lamps and the CarLights component
    bool sounds = true;          // CarSounds
    bool keyboardInput = false;  // KeyboardCarInput
};

class CarBuilder {
public:
    static GameObject* Build(const CarBuildOptions& options);
    // A template for Instantiate building the same car.
    static Prefab MakePrefab(const CarBuildOptions& options);
};

}  // namespace rv::vehicle
