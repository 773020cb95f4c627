/*
 * Checks that the lights component switches the objects in its lists on and off: the low beam
 * steadily, the hazards in a blink timed by the engine's frames.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "kits/vehicle/CarLights.h"
#include "tests/kits/vehicle/VehicleFixture.h"

using rv::vehicle::CarLights;

namespace {
class CarLightsTest : public rvtest::VehicleFixture {};
}  // namespace

TEST_F(CarLightsTest, LowBeamIsSteadyAndHazardsBlink) {
    auto* car = rv::GameObject::Create("Car");
    auto* beam = rv::GameObject::Create("LowBeam_L", car->transform());
    auto* hazard = rv::GameObject::Create("Hazard_FL", car->transform());
    auto* lights = car->AddComponent<CarLights>();
    lights->lowBeamLights.push_back(beam);
    lights->hazardLights.push_back(hazard);
    Frames(1);
    EXPECT_FALSE(beam->activeSelf());
    EXPECT_FALSE(hazard->activeSelf());

    lights->SetLowBeam(true);
    lights->SetHazard(true);
    int litFrames = 0, changes = 0;
    bool last = hazard->activeSelf();
    for (int i = 0; i < 96; ++i) {  // 1.6 s: two blink cycles
        Frames(1);
        EXPECT_TRUE(beam->activeSelf());
        litFrames += hazard->activeSelf();
        // Counts each switch between lit and dark. A cycle is 48 frames, 24 lit and 24 dark, so 96
        // frames hold at least three switches and about 48 lit frames.
        changes += hazard->activeSelf() != last;
        last = hazard->activeSelf();
    }
    EXPECT_GE(changes, 3);
    EXPECT_NEAR(litFrames, 48, 4);  // lit half the time
    lights->SetHazard(false);
    Frames(30);
    EXPECT_FALSE(hazard->activeSelf());
}
