#include "kits/vehicle/CarLights.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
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
    for (int i = 0; i < 120; ++i) {  // 2 s: about 2.5 blink cycles
        Frames(1);
        EXPECT_TRUE(beam->activeSelf());
        litFrames += hazard->activeSelf();
        changes += hazard->activeSelf() != last;
        last = hazard->activeSelf();
    }
    EXPECT_GE(changes, 4);
    EXPECT_NEAR(litFrames, 60, 8);
    lights->SetHazard(false);
    Frames(30);
    EXPECT_FALSE(hazard->activeSelf());
}
