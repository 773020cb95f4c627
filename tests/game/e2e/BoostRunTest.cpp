// The boost as the player sees it: holding NOS while driving widens the view at once and,
// in the chase view, lights the exhaust flames; letting go puts both back. The cockpit view
// widens its eye (it cannot see the tail), and VR keeps its view and shows no flames.
#include <fstream>
#include <string>

#include "tests/main/RunnerFixture.h"

namespace {

class BoostRun : public rvtest::RunnerFixture {
protected:
    std::string DumpAt(double at, const std::string& name) {
        return R"({"at":)" + std::to_string(at) + R"(,"dump":")" + (dir / name).string() + R"("})";
    }
    static float Fov(const nlohmann::json& dump, const std::string& camera) {
        return dump["objects"].contains(camera) ? dump["objects"][camera].value("fieldOfView", -1.0f) : -1.0f;
    }
    static bool Flames(const nlohmann::json& dump) {
        return dump["objects"]["PlayerCar"].value("flamesShown", false) &&
               dump["objects"]["PlayerCar/boostFlames"].value("active", false);
    }
};

TEST_F(BoostRun, NosWidensTheViewAndLightsTheFlamesInTheChaseViewOnlyAndNeverInVr) {
    const std::string eye = "PlayerCar/cameraParent/cameraPivot/camera1";
    struct Case {
        const char* name;
        const char* args;
        std::string camera;
        float punch;  // least widening while boosting, degrees (0: none at all)
        bool flames;
    } cases[] = {
        {"chase", "--set CameraStatus=i:1", "ChaseCamera", 7.0f, true},
        {"cockpit", "--set CameraStatus=i:0", eye, 5.0f, false},
        {"vr", "--set VrMode=i:1", eye, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gas after the countdown, NOS held for 0.7 s, then let go.
        const std::string script = R"([{"at":4.3,"press":"gasButton"},)" + DumpAt(5.2, "before.json") +
                                   R"(,{"at":5.3,"press":"NOSButton"},)" + DumpAt(6.0, "boost.json") +
                                   R"(,{"at":6.1,"release":"NOSButton"},)" + DumpAt(7.6, "after.json") +
                                   R"(,{"at":7.7,"quit":true}])";
        auto r = Run(script, std::string("--scene Level1 --set firstTimeThirdPerson=i:1 ") + c.args);
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        const auto before = ReadDump("before.json"), boost = ReadDump("boost.json"),
                   after = ReadDump("after.json");
        const float f0 = Fov(before, c.camera), f1 = Fov(boost, c.camera), f2 = Fov(after, c.camera);
        ASSERT_GT(f0, 0.0f) << c.camera;
        EXPECT_FALSE(Flames(before));
        EXPECT_EQ(Flames(boost), c.flames);
        EXPECT_FALSE(Flames(after));
        if (c.punch > 0.0f) {
            EXPECT_GE(f1 - f0, c.punch) << "the boost widens the view";
            EXPECT_LT(f2 - f0, 2.5f) << "and lets it back when it ends";
        } else {
            // VR: the view the rider had, throughout; the car does not boost either.
            EXPECT_FLOAT_EQ(f0, 60.0f);
            EXPECT_FLOAT_EQ(f1, 60.0f);
            EXPECT_FLOAT_EQ(f2, 60.0f);
            EXPECT_FLOAT_EQ(boost["objects"]["PlayerCar"].value("boostCharge", -1.0f), 1.0f);
        }
    }
}

}  // namespace
