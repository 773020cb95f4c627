// The cockpit seen from the driver's seat: a dashboard with an instrument hood and two dials,
// the windscreen pillars, and a steering wheel with the driver's hands on it. Laid out from
// the car model's eye point so every garage car gets a fitting cockpit. Car frame as in
// CarMeshes (origin on the ground under the middle of the car), metres. Low-poly: the
// dashboard is drawn over the lower part of the frame, where it also hides road pixels.
// The hands belong to the wheel and turn with it; the forearms are a sleeve of their own
// that the wheel's SteeringWheelModel stretches from each shoulder to its hand.
#pragma once
#include <array>
#include <glm/glm.hpp>

#include "engine/render/MeshData.h"
#include "game/content/meshes/CarMeshes.h"

namespace game {

namespace content {

struct CockpitModel {
    rv::MeshData dashboard;         // dashboard, instrument hood, dials and pillars (static)
    rv::MeshData wheel;             // steering wheel and hands, in the wheel's frame (column along +z)
    rv::MeshData forearm;           // a sleeve one metre long along +z from its origin
    glm::vec3 wheelCentre{0.0f};    // the wheel's hub in the car frame
    float wheelTiltDegrees = 0.0f;  // the wheel's top leans this far forward (about x)
    float wheelRadius = 0.0f;       // the rim's centre line, metres
    struct Arm {
        glm::vec3 shoulder{0.0f};  // in the hub's frame (car axes, origin at wheelCentre), metres
        glm::vec3 grip{0.0f};      // the hand's hold on the rim, in the wheel's frame, metres
    };
    std::array<Arm, 2> arms;  // left, right
};

class CockpitMeshes {
public:
    static constexpr uint32_t kDashboardRgb = 0x2A2421;  // warm charcoal, apart from the grey asphalt
    static CockpitModel Build(const CarModel& car, const glm::vec4& accent);
};

}  // namespace content

}  // namespace game
