// The fail camera: a disabled component on the chase camera and on the cockpit rig. The
// crash hook enables it on the camera in use: it levels the view, plays the crash sound,
// drifts forward and, when the player is dead, ends the run two seconds later.
#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

namespace rv {
class AudioClip;
}

class CameraFailManager : public rv::Behaviour {
public:
    static CameraFailManager* Instance();  // looked up by type (inactive too), then cached
    inline static bool CameraTranslate = false;  // every enabled fail camera drifts forward

    std::shared_ptr<rv::AudioClip> crashSound;
    float driftSpeed = 20;  // units per second along world +z

    void RunEnd();  // GamePlayManager.MissionEnd, then disable

    void OnEnable() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    const rv::MethodTable& Methods() const override;
    const char* TypeName() const override { return "CameraFailManager"; }

private:
    inline static CameraFailManager* cached_ = nullptr;
    inline static rv::LifeToken cachedLife_;
};
