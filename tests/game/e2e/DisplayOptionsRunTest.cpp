// The display and accessibility choices through the runner: the frame cap follows the
// display's reported rate unless the player chose one (in the settings' dialog too, kept
// for the next start), the text size grows the UI's texts, and the sound captions show a
// near miss on the HUD.
#include <fstream>
#include <string>

#include "tests/main/RunnerFixture.h"

namespace {

using nlohmann::json;

class DisplayOptionsRun : public rvtest::RunnerFixture {
protected:
    // The main menu with the first-start pop-ups already seen.
    static constexpr const char* kMenu = "--set FirstTime=i:1 --set FirsTime=i:1 ";
    static constexpr const char* kClosePromo = R"({"at":1.0,"click":"Btn_ClosePromo"},)";
};

TEST_F(DisplayOptionsRun, FrameCapFollowsTheDisplayUnlessOneIsChosen) {
    struct Case {
        const char* what;
        const char* args;
        const char* env;
        int fps;
    };
    const Case cases[] = {
        {"a headless screen reports 60 Hz", "", "", 60},
        {"a 144 Hz display is not held to 60", "", "ROADVANE_DISPLAY_HZ=144", 144},
        {"a chosen cap wins over the display", "--set FrameCap=i:30", "ROADVANE_DISPLAY_HZ=144", 30},
        {"no cap", "--set FrameCap=i:-1", "", 100000},
        {"a bad stored cap falls back to the display", "--set FrameCap=i:3", "ROADVANE_DISPLAY_HZ=90", 90},
        {"a bad display rate is ignored", "", "ROADVANE_DISPLAY_HZ=fast", 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = Run(std::string("[") + kClosePromo + DumpStep(1.3, "d.json") + R"(,{"at":1.4,"quit":true}])",
                     std::string(kMenu) + c.args, c.env);
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        EXPECT_EQ(ReadDump("d.json")["display"]["targetFrameRate"], c.fps);
    }
}

TEST_F(DisplayOptionsRun, TheDialogStoresAndAppliesTheChoicesAtOnceAndAtTheNextStart) {
    auto r = Run(std::string("[") + kClosePromo +
                     R"({"at":1.2,"click":"Btn_Option"},{"at":1.8,"click":"Btn_Graphics"},)" +
                     R"({"at":2.4,"click":"Btn_FrameCap"},{"at":2.5,"click":"Btn_FrameCap"},)" +
                     R"({"at":2.6,"click":"Btn_VSync"},{"at":2.7,"click":"Btn_SoundCues"},)" +
                     DumpStep(3.0, "chosen.json") + R"(,{"at":3.1,"quit":true}])",
                 kMenu);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    json d = ReadDump("chosen.json");
    // The display's rate, then 30, then 60.
    EXPECT_EQ(d["display"]["targetFrameRate"], 60);
    EXPECT_EQ(d["display"]["frameCap"], 60);
    EXPECT_EQ(d["display"]["vsync"], false);
    EXPECT_EQ(d["display"]["soundCues"], true);
    EXPECT_EQ(d["objects"]["Canvas/GraphicsPanel/Panel/Btn_FrameCap/Text"]["text"], "60 FPS");
    EXPECT_EQ(d["objects"]["Canvas/GraphicsPanel/Panel/Btn_VSync/Text"]["text"], "OFF");
    EXPECT_EQ(d["settings"]["FrameCap"]["value"], 60);

    // The next start on the same profile: stored and applied before the menu shows, in the
    // player's language; --max-fps stays the command line's own and leaves the choice alone.
    r = Run(std::string("[") + kClosePromo +
                R"({"at":1.2,"click":"Btn_Option"},{"at":1.8,"click":"Btn_Graphics"},)" +
                DumpStep(2.4, "next.json") + R"(,{"at":2.5,"quit":true}])",
            "--max-fps 20 --set LanguageNumber=i:1", "ROADVANE_DISPLAY_HZ=144");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    d = ReadDump("next.json");
    EXPECT_EQ(d["display"]["targetFrameRate"], 60);
    EXPECT_EQ(d["display"]["vsync"], false);
    EXPECT_EQ(d["objects"]["Canvas/GraphicsPanel/Panel/Btn_FrameCap/Text"]["text"], "60 IPS");
    EXPECT_EQ(d["objects"]["Canvas/GraphicsPanel/Panel/Btn_SoundCues/Text"]["text"], "OUI");
}

TEST_F(DisplayOptionsRun, TheTextSizeGrowsTheMenusTexts) {
    int sizes[3] = {};
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        auto r = Run(std::string("[") + kClosePromo + R"({"at":1.2,"click":"Btn_Option"},)" +
                         DumpStep(1.9, "d.json") + R"(,{"at":2.0,"quit":true}])",
                     std::string(kMenu) + "--set TextSize=i:" + std::to_string(step));
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        const json d = ReadDump("d.json");
        const json& label = d["objects"]["Canvas/SettingPanel/Panel/Btn_Privacy/Text"];
        ASSERT_TRUE(label.contains("fontSize")) << label.dump();
        sizes[step] = label["fontSize"].get<int>();
        EXPECT_FALSE(label.contains("overflows"));
    }
    EXPECT_LT(sizes[0], sizes[1]);
    EXPECT_LT(sizes[1], sizes[2]);
}

TEST_F(DisplayOptionsRun, ANearMissShowsItsCaptionWhenSoundCaptionsAreOn) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        auto r = Run(R"([{"at":6,"call":"PlayerCar.NearMiss"},)" + DumpStep(6.3, "miss.json") + "," +
                         DumpStep(8.5, "later.json") + R"(,{"at":8.6,"quit":true}])",
                     std::string("--scene Level1 --set SoundCues=i:") + (on ? "1" : "0"));
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        const json miss = ReadDump("miss.json"), later = ReadDump("later.json");
        if (!on) {
            EXPECT_FALSE(miss["objects"].contains("Canvas/SoundCue"));  // not even built
            continue;
        }
        EXPECT_EQ(miss["objects"]["Canvas/SoundCue"]["active"], true);
        EXPECT_EQ(miss["objects"]["Canvas/SoundCue"]["text"], "NEAR MISS");
        EXPECT_EQ(miss["objects"]["Canvas/HWY_Viewport"]["cue"], "NEAR MISS");
        EXPECT_EQ(later["objects"]["Canvas/SoundCue"]["active"], false);  // a brief flash
    }
}

}  // namespace
