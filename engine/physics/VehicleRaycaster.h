// The wheel rays of a WheelVehicle: the nearest solid collider below each wheel, skipping the
// car itself, triggers and layers that do not collide with the car. Remembers what each ray
// hit, in the order the vehicle casts them, so the wheels can report their ground.
#pragma once
#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>
#include <btBulletDynamicsCommon.h>

#include <vector>

namespace rv {
class Collider;
}

namespace rv::detail {

class VehicleRaycaster : public btVehicleRaycaster {
public:
    VehicleRaycaster(btCollisionWorld& world, const btCollisionObject* chassis)
        : world_(world), chassis_(chassis) {}
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

    void BeginStep() { hits_.clear(); }
    const std::vector<Collider*>& hits() const { return hits_; }  // one per cast, null for a miss

private:
    btCollisionWorld& world_;
    const btCollisionObject* chassis_;
    std::vector<Collider*> hits_;
};

}  // namespace rv::detail
