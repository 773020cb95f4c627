// Rewarded adverts played through the executable with the shipped advert configuration:
// AdMob is up about 1 s after start, its adverts run 5 s of unscaled time and their close
// control ("Btn_CloseAd") appears at the end. The countdown takes 4 s, a crash opens the
// revive offer 1 s later and the offer runs out about 3 s after that.
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/main/RunnerFixture.h"

namespace {

using nlohmann::json;

class AdsRun : public rvtest::RunnerFixture {
protected:
    static bool Shown(const json& dump, const std::string& path) {
        return dump["objects"].contains(path) && dump["objects"][path]["active"] == true;
    }
    // A copy of the game's assets whose advert configuration is changed by `edit`.
    std::string AssetsWithAds(void (*edit)(json&)) {
        const auto assets = dir / "assets";
        std::filesystem::copy(std::string(ROADVANE_SOURCE_DIR) + "/assets", assets,
                              std::filesystem::copy_options::recursive);
        json c = json::parse(std::ifstream(assets / "ads" / "config.json"));
        edit(c);
        std::ofstream(assets / "ads" / "config.json") << c.dump(2);
        return "ROADVANE_ASSETS='" + assets.string() + "'";
    }
    // 10 coins, a crash whose offer runs out: the run credits 10 and offers the doubling,
    // whose watch button is pressed at 11 s.
    static std::string ToDoublingVideo() {
        return R"([{"at":4.5,"call":"ScenarioHooks.AddCoin"},{"at":4.6,"call":"ScenarioHooks.AddCoin"},)"
               R"({"at":5,"call":"PlayerCar.DisableController"},{"at":11,"click":"Btn_DoubleCoin"},)";
    }
};

}  // namespace

TEST_F(AdsRun, ACrashIsRevivedByAWatchedAdvert) {
    const std::string script =
        R"([{"at":5,"call":"PlayerCar.DisableController"},{"at":6.3,"click":"Btn_Revive"},)" +
        DumpStep(9, "advert.json") + R"(,{"at":11.6,"click":"Btn_CloseAd"},)" + DumpStep(12, "after.json") +
        R"(,{"at":12.1,"quit":true}])";
    auto r = Run(script, "--scene Level1");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    // The networks count engine time: the same script ends in the same state again.
    std::filesystem::remove_all(dir / "data");
    auto again = Run(script, "--scene Level1");
    ASSERT_EQ(again.exitCode, 0) << again.stderrText;
    EXPECT_EQ(r.dump["game"], again.dump["game"]);
    EXPECT_EQ(r.dump["frame"], again.dump["frame"]);
    const json advert = ReadDump("advert.json"), after = ReadDump("after.json");
    ASSERT_TRUE(advert["game"]["ads"]["showing"].is_object());
    EXPECT_EQ(advert["game"]["ads"]["showing"]["network"], "AdMob");
    EXPECT_EQ(advert["game"]["ads"]["rewardCallerName"], "liferevive");
    EXPECT_EQ(advert["timeScale"], 0.0);
    EXPECT_TRUE(Shown(advert, "Canvas/RevieDialouge"));  // 3 s have passed: held behind the advert
    EXPECT_FALSE(Shown(advert, "AdvertPage/AdvertScreen/Btn_CloseAd"));

    EXPECT_TRUE(after["game"]["ads"]["showing"].is_null());
    EXPECT_FALSE(Shown(after, "Canvas/RevieDialouge"));
    EXPECT_EQ(after["game"]["isFinished"], false);
    EXPECT_EQ(after["game"]["reviveChances"], 1);
    EXPECT_EQ(after["timeScale"], 1.0);
    EXPECT_FALSE(Shown(after, "Canvas/endDialog"));
    EXPECT_FALSE(Shown(after, "Canvas/DoubleCoin"));
}

TEST_F(AdsRun, ARunsCoinsAreDoubledByAWatchedAdvertAndTheStoreHoldsThem) {
    auto r = Run(ToDoublingVideo() + DumpStep(10.8, "offer.json") + R"(,{"at":16.5,"click":"Btn_CloseAd"},)" +
                     DumpStep(17, "paid.json") + R"(,{"at":17.1,"quit":true}])",
                 "--scene Level1 --set TotalCurrency=i:100");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    const json offer = ReadDump("offer.json"), paid = ReadDump("paid.json");
    ASSERT_TRUE(Shown(offer, "Canvas/DoubleCoin/DoubleCoinDialouge"));
    EXPECT_EQ(offer["settings"]["TotalCurrency"]["value"], 110);

    EXPECT_EQ(paid["settings"]["TotalCurrency"]["value"], 120);
    EXPECT_EQ(paid["settings"]["BestScore"]["value"], 10);
    EXPECT_EQ(paid["game"]["ads"]["rewardCallerName"], "doublecoin");
    EXPECT_TRUE(Shown(paid, "Canvas/DoubleCoin/finishMenu"));
    EXPECT_TRUE(paid["game"]["ads"]["showing"].is_null());
    // The game's state after the run end is restored: time still stands at the finish menu.
    EXPECT_EQ(paid["timeScale"], 0.0);
}

TEST_F(AdsRun, WithAdmobEmptyTheSecondNetworksSkippedAdvertPaysNothingAndClosesTheOffer) {
    const std::string env = AssetsWithAds([](json& c) { c["admob"]["fill"] = false; });
    auto r = Run(ToDoublingVideo() + DumpStep(13.2, "advert.json") + R"(,{"at":13.5,"click":"Btn_SkipAd"},)" +
                     DumpStep(14, "skipped.json") + R"(,{"at":14.1,"quit":true}])",
                 "--scene Level1 --set TotalCurrency=i:100", env);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    const json advert = ReadDump("advert.json"), skipped = ReadDump("skipped.json");
    ASSERT_TRUE(advert["game"]["ads"]["showing"].is_object());
    EXPECT_EQ(advert["game"]["ads"]["showing"]["network"], "SecondNetwork");
    EXPECT_EQ(advert["game"]["ads"]["isAdmobInitialized"], true);
    EXPECT_TRUE(Shown(advert, "AdvertPage/AdvertScreen/Btn_SkipAd"));  // from 2 s into the advert
    EXPECT_FALSE(Shown(advert, "AdvertPage/AdvertScreen/Btn_CloseAd"));

    EXPECT_TRUE(skipped["game"]["ads"]["showing"].is_null());
    EXPECT_EQ(skipped["settings"]["TotalCurrency"]["value"], 110);
    EXPECT_EQ(skipped["game"]["ads"]["isSecondNetworkRewardedAvailable"], false);
    EXPECT_TRUE(Shown(skipped, "Canvas/DoubleCoin/finishMenu"));
}

TEST_F(AdsRun, WithNoAdsTheReviveOfferShowsItsNoVideoMessage) {
    auto r = Run(R"([{"at":5,"call":"PlayerCar.DisableController"},{"at":6.3,"click":"Btn_Revive"},)" +
                     DumpStep(6.5, "message.json") + R"(,{"at":6.6,"quit":true}])",
                 "--scene Level1 --no-ads");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    const json d = ReadDump("message.json");
    EXPECT_TRUE(Shown(d, "Canvas/RewardErrorDialouge"));
    EXPECT_EQ(d["game"]["ads"]["adsEnabled"], false);
    EXPECT_EQ(d["game"]["ads"]["isAdmobInitialized"], false);
    EXPECT_TRUE(d["game"]["ads"]["showing"].is_null());
}

TEST_F(AdsRun, TheManagerExistsFromTheFirstSceneAndTheHelpListsNoAds) {
    auto r = Run(R"([{"at":2,"quit":true}])", "");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_TRUE(r.dump["objects"].contains("AdManager"));
    EXPECT_EQ(r.dump["game"]["ads"]["isAdmobInitialized"], true);
    EXPECT_EQ(r.dump["game"]["ads"]["isSecondNetworkRewardedAvailable"], true);
    const std::string help = rvtest::GameCommand() + " --help > '" + (dir / "help.txt").string() + "'";
    ASSERT_EQ(std::system(help.c_str()), 0);
    std::ifstream in(dir / "help.txt");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("--no-ads"), std::string::npos);
}
