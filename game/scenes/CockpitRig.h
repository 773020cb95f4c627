// The cockpit camera rig of a location scene (ModeManager.cameraParent): it rides in the
// player car that the highway handler spawns at the start, at the driver's seat, and its
// eye camera draws only while the chase camera is off, so the chase view costs one camera.
// On the phone screen the eye widens its view with speed and a boost and shakes on impacts (the rig's
// "feel" in the camera rigs file); in VR it does neither, for the rider's comfort.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace rv {
class Camera;
namespace vehicle {
class CarController;
}
}  // namespace rv

namespace game {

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

    // Degrees the eye's field of view is widened by for speed now (phone play only).
    float fovBoostNow() const { return fovBoostNow_; }
    float fovPunchNow() const { return fovPunchNow_; }  // of those, the boost's

private:
    void UpdateFeel(rv::Camera& eye);
    rv::Handle<rv::GameObject> mounted_;
    float baseFov_ = -1.0f;     // the eye's own field of view, degrees (-1: not read yet)
    float fovBoostNow_ = 0.0f;  // speed and boost together, degrees
    float fovPunchNow_ = 0.0f;  // the boost's part, degrees
    bool shaken_ = false;       // the eye sits off its place in the rig for a shake
};

}  // namespace game
