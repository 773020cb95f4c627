// The fail camera: a disabled component on the chase camera and on the cockpit rig. The
// crash hook enables it on the camera in use: it levels the view, plays the crash sound,
// drifts forward and, when the player is dead, ends the run two seconds later. On the chase
// camera it carries on the crash's shake the stopped chase no longer adds (the cockpit rig
// shakes its own eye).
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "game/core/RunState.h"

namespace rv {
class AudioClip;
}

namespace game {

class CameraFailManager : public rv::Behaviour, public rv::SceneSingleton<CameraFailManager> {
public:
    // Instance(): looked up by type, inactive too (rv::SceneSingleton).
    inline static bool& CameraTranslate =
        RunState::current.CameraTranslate;  // every enabled fail camera drifts forward

    std::shared_ptr<rv::AudioClip> crashSound;
    float driftSpeed = 20;  // units per second along world +z

    void RunEnd();  // GamePlayManager.MissionEnd, then disable

    void OnEnable() override;
    void FixedUpdate() override;
    // On the chase camera, once the chase has stopped, the impact shake goes on here.
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    const rv::MethodTable& Methods() const override;
    const char* TypeName() const override { return "CameraFailManager"; }

private:
    void Unshake();
    glm::vec3 shakeOffset_{0.0f};  // metres added to the drifting place last frame
    glm::quat shakeTurn_{1, 0, 0, 0};
    bool shaken_ = false;
};

}  // namespace game
