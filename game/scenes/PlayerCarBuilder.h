// A player car ("PlayerCar", tag "Player"): the vehicle kit's car under the garage model,
// with the parts the highway's player handler drives: the chase-view body
// "thirdPersonView", the cockpit "firstPersonView", "driverHand", "firstPersonCam",
// "numberPlate", the pickup and hit bursts, the barrier sparks and the magnet fields.
#pragma once
#include <glm/glm.hpp>

namespace game {

struct HighwayMeshes;

}  // namespace game
namespace rv {
class GameObject;
}

namespace game {

class PlayerCarBuilder {
public:
    static constexpr float kStartZ = 5.0f;  // m along the road where the car starts (lane 2)

    // Car `index` (0..count-1; others log and give car 0) at the start of the road;
    // `autopilot`: it drives itself (Autopilot) and takes no keyboard.
    static rv::GameObject* Build(int index, bool autopilot, HighwayMeshes& meshes);
    static int Count();
    // The driver's eye of car `index` in the car's own frame (origin at the chassis centre),
    // where the cockpit camera rig sits.
    static glm::vec3 DriverEye(int index);
};

}  // namespace game
