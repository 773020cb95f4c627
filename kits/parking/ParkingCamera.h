// The lot camera: the game angle frames the lot and its roads in the middle of the screen
// at any window size (space kept for the HUD above and below); the menu angle looks down a
// little steeper from a little further. Moves between the two are eased.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"

namespace rv {
class Camera;
}

namespace rv::parking {

class ParkingCamera : public Behaviour {
public:
    float gamePitch = 62.0f;  // degrees below the horizon
    float menuPitch = 72.0f;
    float menuDistanceScale = 1.12f;
    float screenFractionX = 0.94f;  // share of the width the lot may fill
    float screenFractionY = 0.76f;  // share of the height (the HUD takes the rest)
    float blendSeconds = 0.6f;

    void SetGameAngle(glm::ivec2 lotSize, bool instant = false);
    void SetMenuAngle(glm::ivec2 lotSize, bool instant = false);
    bool gameAngle() const { return gameAngle_; }
    // The eye that frames `lotSize` at `pitch` for a view of that aspect and field of view.
    static glm::vec3 FitEye(glm::ivec2 lotSize, float pitch, float fovY, float aspect, float fracX,
                            float fracY, float margin);

    void LateUpdate() override;
    const char* TypeName() const override { return "ParkingCamera"; }

private:
    void Target(glm::vec3& eye, glm::vec3& euler) const;
    glm::ivec2 size_{6, 6};
    bool gameAngle_ = false;
    float blend_ = 1;  // 0..1 from the old pose to the target
    glm::vec3 fromEye_{0}, fromEuler_{0};
};

}  // namespace rv::parking
