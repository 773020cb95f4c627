// The cockpit camera rig of a location scene (ModeManager.cameraParent): it rides in the
// player car that the highway handler spawns at the start, at the driver's seat, and its
// eye camera draws only while the chase camera is off, so the chase view costs one camera.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace rv {
class Camera;
namespace vehicle {
class CarController;
}
}  // namespace rv

class CockpitRig : public rv::Behaviour {
public:
    rv::Handle<rv::Camera> eyeCamera;  // camera1 of the rig

    // Parents the rig to `car` keeping its local placement (the seat offset it was built
    // with). Done once per spawned car: after a crash the rig stays where it was dropped.
    void Mount(rv::vehicle::CarController* car);
    rv::GameObject* mountedCar() const { return mounted_.Get(); }

    void LateUpdate() override;
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "CockpitRig"; }

private:
    rv::Handle<rv::GameObject> mounted_;
};
