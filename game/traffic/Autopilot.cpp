// The autopilot: a lane keeper with a look-ahead for traffic. It steers for a heading that
// brings it to the centre of its target lane (a steeper line the farther off it is, up to a
// cap), moves one lane at a time toward the side with the most room ahead, only while every
// lane it crosses is clear beside and ahead of it, and brakes for whatever is in its own path, whichever lane
// that is. Everything it reads is the physics pose of the step it runs in, so it drives the same at any frame
// rate, in a window or headless.
#include "game/traffic/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/content/meshes/RoadMeshes.h"
#include "game/traffic/DrivingAids.h"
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
constexpr float kOwnHalfWidth = 1.0f;  // units, the player car's half-width with a margin
constexpr float kHalfLength = 7.0f;    // units, centre to tail of the longest traffic (bus, truck)
constexpr float kFree = 1e6f;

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

int NearestLane(float x) {
    int best = 0;
    for (int l = 1; l < static_cast<int>(RoadMeshes::LaneX.size()); ++l)
        if (std::abs(RoadMeshes::LaneX[static_cast<size_t>(l)] - x) <
            std::abs(RoadMeshes::LaneX[static_cast<size_t>(best)] - x))
            best = l;
    return best;
}
}  // namespace

float Autopilot::ClearAhead(float centre, float halfWidth, float z, float behind, float speed) {
    float nearest = kFree;
    ForEachTrafficCar([&](const TrafficCarBase& c) {
        const glm::vec3 p = c.transform()->position();
        if (p.z + kHalfLength < z - behind) return;
        // The gap to the car's tail; a car level with us counts as no gap at all.
        const float gap = std::max(p.z - kHalfLength - z, 0.0f);
        const rv::Rigidbody* rb = c.rigid.Get();
        const glm::vec3 u = rb ? rb->velocity() : glm::vec3(0.0f);
        // Where it will be across the road when we get there (a car knocked about drifts
        // sideways), and how much sooner a car coming toward us gets there.
        const float closing = speed - u.z;
        const float t = closing > 0.1f ? std::min(gap / closing, 3.0f) : 0.0f;
        const float reach = halfWidth + kCarHalfWidth;
        const float xNow = p.x - centre, xThen = p.x + u.x * t - centre;
        if (std::min(xNow, xThen) >= reach || std::max(xNow, xThen) <= -reach) return;
        const float equivalent = u.z < 0.0f && closing > 0.1f ? gap * speed / closing : gap;
        nearest = std::min(nearest, equivalent);
    });
    return nearest;
}

bool Autopilot::OncomingIn(int lane, float z, float range) {
    const float lx = RoadMeshes::LaneX[static_cast<size_t>(lane)];
    bool found = false;
    ForEachTrafficCar([&](const TrafficCarBase& c) {
        const glm::vec3 p = c.transform()->position();
        if (std::abs(p.x - lx) < kLaneHalf && p.z > z - kHalfLength && p.z < z + range &&
            c.transform()->forward().z < 0.0f)
            found = true;
    });
    return found;
}

void Autopilot::FixedUpdate() {
    if (!car_) {
        car_ = gameObject()->GetComponent<rv::vehicle::CarController>();
        if (!car_) return;
        rv::vehicle::VehicleSettings::controllerType = rv::vehicle::ControllerType::Custom;
    }
    // The autopilot never lets go of the wheel: the assist that turns a released car back
    // parallel to the road would fight every small correction it makes.
    DrivingAids::headingAssistOn = false;
    rv::vehicle::CarController& car = *car_;
    const glm::vec3 p = transform()->position();
    const float v = std::max(0.0f, car.speed() / 3.6f);  // m/s
    const int lanes = static_cast<int>(RoadMeshes::LaneX.size());
    targetLane = std::clamp(targetLane, 0, lanes - 1);
    const int here = NearestLane(p.x);
    const float range = lookAhead + lookAheadSeconds * v;
    auto laneAhead = [&](int l, float behind) {
        return ClearAhead(RoadMeshes::LaneX[static_cast<size_t>(l)], kLaneHalf - 0.4f, p.z, behind, v);
    };

    // Lanes of oncoming traffic (two-way play) are never ours to drive in.
    const float oncomingRange = 4.0f * range;
    const bool targetOncoming = OncomingIn(targetLane, p.z, oncomingRange);
    const float targetRoom = targetOncoming ? 0.0f : laneAhead(targetLane, 0.0f);
    if (targetRoom < range) {
        // Step one lane toward the side with the most room ahead, counting lanes beyond the
        // neighbour too; every lane on the way (the neighbour first) must be clear beside us
        // and for the time the move takes.
        const float crossing = 12.0f + 1.5f * v;
        int best = -1;
        float bestRoom = targetRoom + 5.0f;
        for (int d : {1, -1}) {
            for (int l = here + d; l >= 0 && l < lanes; l += d) {
                const float room = laneAhead(l, 8.0f);
                if (room < crossing || OncomingIn(l, p.z, oncomingRange)) break;
                if (room > bestRoom) {
                    bestRoom = room;
                    best = here + d;
                }
            }
        }
        if (best >= 0) targetLane = best;
    }

    const float lateral = RoadMeshes::LaneX[static_cast<size_t>(targetLane)] - p.x;
    const glm::vec3 fwd = transform()->forward();
    const float heading = std::atan2(fwd.x, fwd.z);  // radians, positive = turned right
    const float wanted = std::clamp(headingPerUnit * lateral, -maxHeading, maxHeading);
    rv::vehicle::VehicleControl c;
    c.steering = std::clamp(headingGain * (wanted - heading), -0.5f, 0.5f);

    // Whatever is in our own path (the strip the car body sweeps, between lanes too) sets the
    // speed: brake when it is closer than we stop comfortably, ease off a little farther out.
    const float path = ClearAhead(p.x, kOwnHalfWidth, p.z, 0.0f, v);
    const float brakeAt = 10.0f + 1.2f * v, coastAt = 18.0f + 2.0f * v;
    if (path < brakeAt) c.brake = 1.0f;
    else if (path >= coastAt) c.throttle = car.speed() < cruiseKmh ? 1.0f : 0.0f;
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
