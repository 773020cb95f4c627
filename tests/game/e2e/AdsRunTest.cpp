// Rewarded adverts played through the executable with the shipped advert configuration:
// AdMob is up about 1 s after start, its adverts run 5 s of unscaled time and their close
// control ("Btn_CloseAd") appears at the end. The countdown takes 4 s, a crash opens the
// revive offer 1 s later and the offer runs out about 3 s after that.
#include <fstream>
#include <string>

#include "tests/main/RunnerFixture.h"

namespace {

using nlohmann::json;

class AdsRun : public rvtest::RunnerFixture {
protected:
    json ReadDump(const std::string& name) {
        std::ifstream in(dir / name);
        return in ? json::parse(in, nullptr, false) : json();
    }
    std::string DumpStep(double at, const std::string& name) {
        return R"({"at":)" + std::to_string(at) + R"(,"dump":")" + (dir / name).string() + R"("})";
    }
    static bool Shown(const json& dump, const std::string& path) {
        return dump["objects"].contains(path) && dump["objects"][path]["active"] == true;
    }
};

}  // namespace

TEST_F(AdsRun, ACrashIsRevivedByAWatchedAdvert) {
    auto r = Run(R"([{"at":5,"call":"PlayerCar.DisableController"},{"at":6.3,"click":"Btn_Revive"},)" +
                     DumpStep(9, "advert.json") + R"(,{"at":11.6,"click":"Btn_CloseAd"},)" + DumpStep(12, "after.json") +
                     R"(,{"at":12.1,"quit":true}])",
                 "--scene Level1");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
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
    // 10 coins, a crash whose offer runs out: the run credits 10 and offers the doubling.
    auto r = Run(R"([{"at":4.5,"call":"ScenarioHooks.AddCoin"},{"at":4.6,"call":"ScenarioHooks.AddCoin"},)"
                 R"({"at":5,"call":"PlayerCar.DisableController"},)" +
                     DumpStep(10.8, "offer.json") + R"(,{"at":11,"click":"Btn_DoubleCoin"},)"
                     R"({"at":16.5,"click":"Btn_CloseAd"},)" + DumpStep(17, "paid.json") + R"(,{"at":17.1,"quit":true}])",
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
    const std::string help = std::string(ROADVANE_EXE) + " --help > '" + (dir / "help.txt").string() + "'";
    ASSERT_EQ(std::system(help.c_str()), 0);
    std::ifstream in(dir / "help.txt");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("--no-ads"), std::string::npos);
}
