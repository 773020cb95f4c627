// The Bullet side of one WheelVehicle: the ray-cast vehicle on its chassis body.
#pragma once
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <memory>

#include "engine/physics/VehicleRaycaster.h"

namespace rv::detail {

struct VehicleState {
    std::unique_ptr<VehicleRaycaster> raycaster;
    std::unique_ptr<btRaycastVehicle> vehicle;
    btRigidBody* chassis = nullptr;
    int wheelCount = 0;
    glm::vec3 com{0};  // chassis centre of mass the wheels were placed against
};

}  // namespace rv::detail
