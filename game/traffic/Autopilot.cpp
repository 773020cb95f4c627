// The autopilot: a simple lane keeper with a look-ahead for traffic. It steers toward the
// centre of its target lane (lateral error and heading both count) and moves to a free
// neighbouring lane when a car sits in its lane ahead.
#include "game/traffic/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "game/content/meshes/RoadMeshes.h"
#include "game/traffic/HWY_Pool.h"
#include "game/traffic/HWY_TrafficPooling.h"
#include "game/traffic/TrafficCarBase.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/VehicleSettings.h"

namespace game {

using content::RoadMeshes;

namespace {
constexpr float kLaneHalf = RoadMeshes::LaneWidth * 0.5f;
constexpr float kCarHalfWidth = 1.1f;  // units, a generous traffic car half-width

template <class F>
void ForEachTrafficCar(F f) {
    auto walk = [&](TrafficPoolBase* pool) {
        if (!pool) return;
        for (const auto& h : pool->_trafficCars)
            if (const TrafficCarBase* c = h.Get(); c && c->gameObject()->activeInHierarchy()) f(*c);
    };
    walk(HWY_TrafficPooling::instance());
    walk(HWY_Pool::instance());
}
}  // namespace

bool Autopilot::LaneBlocked(int lane, float z, float range) const {
    const float lx = RoadMeshes::LaneX[static_cast<size_t>(lane)];
    bool blocked = false;
    ForEachTrafficCar([&](const TrafficCarBase& c) {
        const glm::vec3 p = c.transform()->position();
        if (std::abs(p.x - lx) < kLaneHalf + kCarHalfWidth - 0.4f && p.z > z - 6.0f && p.z < z + range)
            blocked = true;
    });
    return blocked;
}

void Autopilot::FixedUpdate() {
    if (!car_) {
        car_ = gameObject()->GetComponent<rv::vehicle::CarController>();
        if (!car_) return;
        rv::vehicle::VehicleSettings::controllerType = rv::vehicle::ControllerType::Custom;
    }
    rv::vehicle::CarController& car = *car_;
    const glm::vec3 p = transform()->position();
    const int lanes = static_cast<int>(RoadMeshes::LaneX.size());
    targetLane = std::clamp(targetLane, 0, lanes - 1);

    bool slowDown = false;
    if (LaneBlocked(targetLane, p.z, lookAhead)) {
        int best = -1;
        for (int d : {1, -1, 2, -2}) {
            const int l = targetLane + d;
            if (l >= 0 && l < lanes && !LaneBlocked(l, p.z, lookAhead)) {
                best = l;
                break;
            }
        }
        if (best >= 0) targetLane = best;
        else slowDown = true;  // boxed in: brake until a lane opens
    }

    const float lateral = RoadMeshes::LaneX[static_cast<size_t>(targetLane)] - p.x;
    const glm::vec3 fwd = transform()->forward();
    const float heading = std::atan2(fwd.x, fwd.z);  // radians, positive = turned right
    rv::vehicle::VehicleControl c;
    c.steering = std::clamp(steerGain * lateral - headingGain * heading, -0.5f, 0.5f);
    const float speed = car.speed();
    if (slowDown) c.brake = 1.0f;
    else c.throttle = speed < cruiseKmh ? 1.0f : 0.0f;
    car.control = c;
    last_ = c;
}

void Autopilot::LateUpdate() {
    if (rv::vehicle::CarController* car = car_.Get()) car->control = last_;
}

void Autopilot::Describe(nlohmann::json& out) const {
    out["targetLane"] = targetLane;
    out["cruiseKmh"] = cruiseKmh;
}

}  // namespace game
