// Prepares the camera rig of a driving scene for VR or phone play: in VR two eye cameras
// side by side, each through the lens pass; on the phone one camera, with the rig's local
// placement saved for the revive to restore.
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"

namespace game {

class ModeManager : public rv::Behaviour, public rv::SceneSingleton<ModeManager> {
public:
    // Instance(): registered on Awake, else looked up by type (rv::SceneSingleton).

    rv::Handle<rv::GameObject> cameraParent;            // first-person rig (moves with the car)
    rv::Handle<rv::GameObject> cameraPivot;             // eye pivot inside the rig
    float cameraPivot_X = -0.04f;                       // VR x offset of the pivot (m)
    rv::Handle<rv::GameObject> camera1, camera2;        // eye cameras (objects carrying rv::Camera)
    std::vector<rv::Handle<rv::GameObject>> tyreOfCar;  // exterior wheels, chase view only
    glm::vec3 tempCameraPosition{0};
    glm::quat tempCameraRotation{1, 0, 0, 0};
    rv::Handle<rv::GameObject> carModel, carBody, playerBody, thirdPersonCamParent;

    float eyeDistance() const { return eyeDistance_; }  // m between the eye cameras (VR), else 0

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "ModeManager"; }

private:
    float eyeDistance_ = 0;
};

}  // namespace game
