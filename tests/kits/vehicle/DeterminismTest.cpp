// The same inputs on the same scene give the same end state, step for step.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/VehicleTestTrack.h"

namespace {

glm::vec3 RunScript() {
    rv::Log::SetQuiet(true);
    rv::Engine engine(rv::EngineOptions{.memorySettings = true, .seed = 3, .seeded = true});
    rv::vehicle::CarController::playerVehicle = nullptr;
    rv::vehicle::VehicleTestTrackOptions o;
    o.carMeshes = false;
    o.carSounds = false;
    o.keyboardInput = false;
    o.boxes = 8;
    auto* car = rv::vehicle::VehicleTestTrack::Build(o);
    // Accelerate, weave, drift, hit the boxes, brake.
    for (int f = 0; f < 900; ++f) {
        rv::vehicle::VehicleControl c;
        c.throttle = f < 600 ? 1.0f : 0.0f;
        c.steering = (f / 90) % 2 ? 0.3f : -0.25f;
        c.handbrake = f > 400 && f < 430;
        c.brake = f >= 700 ? 1.0f : 0.0f;
        car->control = c;
        engine.Tick(1.0 / 60.0);
    }
    return car->transform()->position();
}

}  // namespace

TEST(VehicleDeterminism, SameInputsGiveTheSameEndPosition) {
    const glm::vec3 a = RunScript();
    const glm::vec3 b = RunScript();
    EXPECT_GT(glm::length(a), 50.0f);  // it did drive somewhere
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.z, b.z);
}
