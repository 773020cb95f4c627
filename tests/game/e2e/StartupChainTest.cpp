// The start-up chain through the runner: splash -> start screen -> "MainMenu", each an
// asynchronous load, the menu's coin counter and music, a run from the menu's loading
// screen, and the developer keys only with --developer.
#include <string>
#include <vector>

#include "tests/main/RunnerFixture.h"

namespace {

using StartupChain = rvtest::RunnerFixture;

std::vector<std::string> SceneLoads(const nlohmann::json& dump) {
    std::vector<std::string> out;
    for (auto& e : dump["events"])
        if (e["kind"] == "scene") out.push_back(e["text"].get<std::string>());
    return out;
}

TEST_F(StartupChain, APlainStartReachesTheMenuWithItsCoinsAndMusic) {
    auto r = Run(R"([{"at":1,"quit":true}])", "");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_EQ(SceneLoads(r.dump), (std::vector<std::string>{"Splash", "StartScreen", "MainMenu"}));
    EXPECT_EQ(r.dump["scene"], "MainMenu");
    EXPECT_EQ(r.dump["objects"]["Canvas/CoinPanel/TotalCurrencytext"]["text"], "500");
    EXPECT_EQ(r.dump["settings"]["TotalCurrency"]["value"], 500);
    EXPECT_EQ(rvtest::CountEvents(r.dump, "sound", "MainMenuMusic"), 1);
    // The loads took frames of their own: the menu came after the start screen's load ran.
    double startAt = -1, menuAt = -1;
    for (auto& e : r.dump["events"]) {
        if (e["kind"] == "scene" && e["text"] == "StartScreen") startAt = e["t"];
        if (e["kind"] == "scene" && e["text"] == "MainMenu") menuAt = e["t"];
    }
    EXPECT_GT(startAt, 0);
    EXPECT_GT(menuAt, startAt);
}

TEST_F(StartupChain, PlayGoesThroughTheLoadingOverlayToTheCity) {
    const std::string dump = (dir / "loading.json").string();
    auto r =
        Run(R"([{"at":1.0,"click":"Btn_Next"},{"at":1.2,"click":"ModeCard0"},{"at":1.4,"click":"CarCard0"},)"
            R"({"at":1.6,"click":"LocationCard0"},{"at":1.8,"click":"Btn_PhonePlay"},{"at":2.2,"dump":")" +
                dump + R"("},{"at":4,"quit":true}])",
            "");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_EQ(r.dump["scene"], "Level1");
    // Every press clicks, and so does each menu step it runs: the mode list's start (1),
    // the play button's menu (1), the mode card's choice and go-on (2), the car (1), the
    // location (1), the phone card's choice and next (2).
    EXPECT_EQ(rvtest::CountEvents(r.dump, "sound", "Click"), 5 + 8);
    std::ifstream in(dump);
    auto mid = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(mid.is_object());
    EXPECT_EQ(mid["scene"], "MainMenu");
    EXPECT_TRUE(mid["objects"]["Canvas/NonVRLoading"]["active"].get<bool>());
    EXPECT_TRUE(mid["game"]["menus"]["isLevelLoading"].get<bool>());
    EXPECT_EQ(mid["game"]["menus"]["currentMenu"], 2);
    const std::string shown = mid["objects"]["Canvas/NonVRLoading/NonVRLoadingPercentage"]["text"];
    EXPECT_EQ(shown.back(), '%');
}

TEST_F(StartupChain, DeveloperKeysActOnlyWithTheDeveloperSwitch) {
    constexpr const char* kPressP = R"([{"at":1,"key":"P"},{"at":1.5,"quit":true}])";
    auto player = Run(kPressP, "");
    ASSERT_EQ(player.exitCode, 0) << player.stderrText;
    EXPECT_EQ(player.dump["settings"]["TotalCurrency"]["value"], 500);
    auto developer = Run(kPressP, "--developer");
    ASSERT_EQ(developer.exitCode, 0) << developer.stderrText;
    EXPECT_EQ(developer.dump["settings"]["TotalCurrency"]["value"], 100500);
    // Q erases the whole store for a developer only.
    auto keep = Run(R"([{"at":1,"key":"Q"},{"at":1.5,"quit":true}])", "");
    EXPECT_EQ(keep.dump["settings"]["ONETIMECASH"]["value"], 1);
    auto erase = Run(R"([{"at":1,"key":"Q"},{"at":1.5,"quit":true}])", "--developer");
    EXPECT_FALSE(erase.dump["settings"].contains("ONETIMECASH")) << erase.dump["settings"].dump();
}

TEST_F(StartupChain, ASceneSwitchStillStartsAnywhere) {
    auto r = Run(R"([{"at":0.5,"quit":true}])", "--scene Level2");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_EQ(SceneLoads(r.dump), std::vector<std::string>{"Level2"});
}

}  // namespace
