// The progression through the game's own menus and runs: an engine level bought in the
// garage (and one refused for want of coins), a paint bought and driven, a rim bought and
// driven (and one refused), and a run's figures
// kept as the bests of its mode and location.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/main/RunnerFixture.h"

namespace {

using nlohmann::json;

class ProgressRun : public rvtest::RunnerFixture {
protected:
    static int Setting(const json& dump, const std::string& key) {
        const json& s = dump["settings"];
        return s.contains(key) ? s[key]["value"].get<int>() : 0;
    }
};

TEST_F(ProgressRun, GarageUpgradeAndPaintAreBoughtOnceAndDriven) {
    // 150 coins: the first engine level (80) and the blue paint (60) are bought; the
    // second engine level (110) is then refused and nothing changes.
    const std::string script =
        R"([{"at":1.0,"click":"Btn_ClosePromo"},{"at":1.2,"click":"Btn_Next"},{"at":1.4,"click":"ModeCard0"},)"
        R"({"at":2.0,"click":"Btn_UpgradeEngine"},)" +
        DumpStep(2.2, "one.json") +
        R"(,{"at":2.4,"click":"Btn_PaintNext"},{"at":2.6,"click":"Btn_PaintBuy"},)" +
        R"({"at":2.8,"click":"Btn_UpgradeEngine"},)" + DumpStep(3.0, "refused.json") +
        R"(,{"at":3.2,"click":"CarCard0"},{"at":4.0,"click":"LocationCard0"},{"at":4.6,"click":"Btn_PhonePlay"},)" +
        DumpStep(10.5, "run.json") + R"(,{"at":10.6,"quit":true}])";
    auto r = Run(script, "--seconds 16 --set FirstTime=i:1 --set ONETIMECASH=i:1 --set TotalCurrency=i:150");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;

    const json one = ReadDump("one.json");
    ASSERT_TRUE(one.is_object());
    EXPECT_EQ(Setting(one, "Upgrade_0_Engine"), 1);
    EXPECT_EQ(Setting(one, "TotalCurrency"), 70);
    EXPECT_EQ(one["game"]["progress"]["levels"]["Engine"], 1);

    const json refused = ReadDump("refused.json");
    ASSERT_TRUE(refused.is_object());
    EXPECT_EQ(Setting(refused, "Upgrade_0_Engine"), 1) << "a level the coins do not reach stays unbought";
    EXPECT_EQ(Setting(refused, "TotalCurrency"), 10);
    EXPECT_EQ(Setting(refused, "Paint_0"), 1);
    EXPECT_EQ(Setting(refused, "Paint_0_1"), 1);
    EXPECT_EQ(refused["game"]["menus"]["garage"]["paint"], "#1E88E5");
    EXPECT_NE(r.stderrText.find("Upgrade_0_Engine level 2 for 110 coins: refused"), std::string::npos)
        << r.stderrText;

    // The run drives the upgraded car in its new paint.
    const json run = ReadDump("run.json");
    ASSERT_TRUE(run.is_object());
    EXPECT_TRUE(run["game"]["gameStarted"].get<bool>());
    EXPECT_EQ(run["game"]["player"]["paint"], "#1E88E5");
    EXPECT_EQ(run["game"]["progress"]["levels"]["Engine"], 1);
    EXPECT_EQ(run["game"]["progress"]["paintColor"], "#1E88E5");
}

TEST_F(ProgressRun, GarageRimIsBoughtOnceAndDrivenAndOneTooDearIsRefused) {
    // 100 coins: the first rim (80) is bought; the second (120) is tried on and refused.
    const std::string script =
        R"([{"at":1.0,"click":"Btn_ClosePromo"},{"at":1.2,"click":"Btn_Next"},{"at":1.4,"click":"ModeCard0"},)"
        R"({"at":2.0,"click":"Btn_RimNext"},{"at":2.2,"click":"Btn_RimBuy"},)" +
        DumpStep(2.4, "bought.json") +
        R"(,{"at":2.6,"click":"Btn_RimNext"},{"at":2.8,"click":"Btn_RimBuy"},)" +
        DumpStep(3.0, "refused.json") +
        R"(,{"at":3.2,"click":"CarCard0"},{"at":4.0,"click":"LocationCard0"},{"at":4.6,"click":"Btn_PhonePlay"},)" +
        DumpStep(10.5, "run.json") + R"(,{"at":10.6,"quit":true}])";
    auto r = Run(script, "--seconds 16 --set FirstTime=i:1 --set ONETIMECASH=i:1 --set TotalCurrency=i:100");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;

    const json bought = ReadDump("bought.json");
    ASSERT_TRUE(bought.is_object());
    EXPECT_EQ(Setting(bought, "TotalCurrency"), 20);
    EXPECT_EQ(Setting(bought, "Rim_0"), 1);
    EXPECT_EQ(Setting(bought, "Rim_0_1"), 1);
    const json& objects = bought["objects"];
    const std::string shop = "Canvas/CarSelectionPanel/Body/GarageShop/";
    ASSERT_TRUE(objects.contains(shop + "Btn_RimBuy")) << "no rim buy button";
    EXPECT_FALSE(objects[shop + "Btn_RimBuy"]["active"].get<bool>()) << "an owned rim shows no price";
    EXPECT_EQ(bought["game"]["menus"]["garage"]["rimShown"], 1);

    const json refused = ReadDump("refused.json");
    ASSERT_TRUE(refused.is_object());
    EXPECT_EQ(Setting(refused, "TotalCurrency"), 20) << "a rim the coins do not reach costs nothing";
    EXPECT_EQ(Setting(refused, "Rim_0_2"), 0);
    EXPECT_EQ(Setting(refused, "Rim_0"), 1) << "the rim chosen stays the one bought";
    EXPECT_EQ(refused["game"]["menus"]["garage"]["rimShown"], 2) << "the dear rim is still tried on";
    EXPECT_TRUE(refused["objects"][shop + "Btn_RimBuy"]["active"].get<bool>());
    EXPECT_NE(r.stderrText.find("Rim_0_2 for 120 coins: refused"), std::string::npos) << r.stderrText;

    // The rim tried on comes off with the garage; the run drives the one bought.
    const json run = ReadDump("run.json");
    ASSERT_TRUE(run.is_object());
    EXPECT_TRUE(run["game"]["gameStarted"].get<bool>());
    EXPECT_EQ(run["game"]["player"]["rim"], 1);
    EXPECT_EQ(run["game"]["progress"]["rim"], 1);
    const std::string wheel = run["game"]["player"]["wheelMesh"].is_string()
                                  ? run["game"]["player"]["wheelMesh"].get<std::string>()
                                  : std::string();
    EXPECT_NE(wheel.find("_Rim1"), std::string::npos) << "the road car's wheels: " << wheel;
}

TEST_F(ProgressRun, ARunSetsTheBestsOfItsModeAndLocationAndTheEndDialogSaysSo) {
    // Two-way traffic at the fourth location: full throttle, then a crash whose revive offer
    // runs out.
    const std::string script =
        R"([{"at":2.0,"keydown":"Up"},{"at":8.0,"call":"PlayerCar.DisableController"},)" +
        DumpStep(14.0, "end.json") + R"(,{"at":14.1,"quit":true}])";
    auto r = Run(script, "--scene Level4 --set GameMode=i:1");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    const json end = ReadDump("end.json");
    ASSERT_TRUE(end.is_object());
    const json& last = end["game"]["progress"]["lastRun"];
    ASSERT_TRUE(last.is_object()) << end["game"]["progress"].dump();
    EXPECT_GT(last["distance"].get<int>(), 20);
    EXPECT_GT(last["topSpeed"].get<int>(), 30);
    EXPECT_GE(last["time"].get<int>(), 7);
    EXPECT_EQ(Setting(end, "Best_1_3_distance"), last["distance"].get<int>());
    EXPECT_EQ(Setting(end, "Best_1_3_topSpeed"), last["topSpeed"].get<int>());
    const json& records = end["game"]["progress"]["records"];
    ASSERT_EQ(records.size(), 1u) << records.dump();
    EXPECT_EQ(records[0]["mode"], 1);
    EXPECT_EQ(records[0]["location"], 3);
    // A first run beats no best but its own: distance, top speed and time are new.
    EXPECT_NE(std::find(last["newBest"].begin(), last["newBest"].end(), "distance"), last["newBest"].end());
    const json& objects = end["objects"];
    const std::string row = "Canvas/endDialog/Panel/DistanceRow";
    ASSERT_TRUE(objects.contains(row + "/Value")) << "no distance row";
    EXPECT_EQ(objects[row + "/Value"]["text"], std::to_string(last["distance"].get<int>()) + " m");
    EXPECT_TRUE(objects[row + "/NewBest"]["active"].get<bool>());
}

}  // namespace
