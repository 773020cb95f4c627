// The phone-screen HUD stays off in VR (each eye has its own clock and score) and on in
// phone play.
#include "tests/main/RunnerFixture.h"

namespace {

using VrHud = rvtest::RunnerFixture;

TEST_F(VrHud, PhoneHudIsHiddenInVrAndShownOnThePhone) {
    const char* phoneOnly[] = {"Canvas/HUD/Btn_Pause", "Canvas/HUD/ClockPanel", "Canvas/HUD/ScorePanel",
                               "Canvas/HUD/cameraBtn", "Canvas/HUD/Btn_Mute",   "Canvas/HUD/Btn_ResetCar"};
    auto vr = Run(R"([{"at":6,"quit":true}])", "--scene Level1 --set VrMode=i:1");
    auto phone = Run(R"([{"at":6,"quit":true}])", "--scene Level1 --set VrMode=i:0");
    ASSERT_EQ(vr.exitCode, 0) << vr.stderrText;
    ASSERT_EQ(phone.exitCode, 0) << phone.stderrText;
    for (const char* p : phoneOnly) {
        ASSERT_TRUE(vr.dump["objects"].contains(p)) << p;
        EXPECT_EQ(vr.dump["objects"][p]["active"], false) << p;
        EXPECT_EQ(phone.dump["objects"][p]["active"], true) << p;
    }
    EXPECT_EQ(vr.dump["objects"]["Canvas/HUD/timeCountText1"]["active"], true);
}

}  // namespace
