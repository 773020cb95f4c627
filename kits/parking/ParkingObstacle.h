// An obstacle of the lot (cone, barrel, police car, construction man): when a car runs
// into it, its visible part rocks away from the hit and back.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"

namespace rv::parking {

class ParkingObstacle : public Behaviour {
public:
    float tiltDegrees = 14.0f;
    float seconds = 0.35f;
    glm::ivec2 footprint{1, 1};  // cells (x across, y along the forward axis)

    void Collide(const glm::vec3& direction);
    bool IsTilting() const { return tilting_; }
    void OnDisable() override;
    const char* TypeName() const override { return "ParkingObstacle"; }

private:
    Routine Rock(glm::vec3 direction);
    Transform* Visual() const;
    bool tilting_ = false;
};

}  // namespace rv::parking
