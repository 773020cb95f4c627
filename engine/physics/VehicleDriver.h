// Steps WheelVehicles on Bullet's ray-cast vehicle: (re)creates the vehicle when its chassis
// body or wheel set changes, feeds the wheel controls before a step and reads the wheels back after.
#pragma once

class btDiscreteDynamicsWorld;

namespace rv {
class WheelVehicle;
}

namespace rv::detail {

class VehicleDriver {
public:
    static void Ensure(WheelVehicle& v, btDiscreteDynamicsWorld& world);
    static void PreStep(WheelVehicle& v, float dt);
    static void PostStep(WheelVehicle& v, float dt);
    static void Destroy(WheelVehicle& v, btDiscreteDynamicsWorld& world);
};

}  // namespace rv::detail
