// Free coins as a player earns them from a plain launch with the shipped advert
// configuration: the main menu's FREE COINS offer and the coin store's watch entry play a
// rewarded video, pay 500 coins once with the cool-down's moment stored beside them, swap
// the watch buttons for the 120 s countdown, and bring them back when it has run out. The
// coin store offers nothing it cannot deliver.
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "tests/main/RunnerFixture.h"

namespace {

using nlohmann::json;

class FreeCoinsRun : public rvtest::RunnerFixture {
protected:
    static constexpr const char* kLaterStart =
        "--set FirstTime=i:1 --set FirsTime=i:1 --set ONETIMECASH=i:1 ";
    std::string Dump(double at, const std::string& name) {
        return R"({"at":)" + std::to_string(at) + R"(,"dump":")" + (dir / name).string() + R"("},)";
    }
    static bool Shown(const json& dump, const std::string& path) {
        const auto& o = dump["objects"];
        return o.contains("Canvas/" + path) && o["Canvas/" + path]["active"] == true;
    }
    static std::string Text(const json& dump, const std::string& path) {
        const auto& o = dump["objects"];
        return o.contains("Canvas/" + path) ? o["Canvas/" + path].value("text", "") : "";
    }
    static int Coins(const json& dump) { return dump["settings"]["TotalCurrency"]["value"].get<int>(); }
};

}  // namespace

TEST_F(FreeCoinsRun, AWatchedVideoPaysFiveHundredOnceThenTheCountdownRunsAndTheWatchButtonsReturn) {
    struct Case {
        const char* what;
        std::string toWatch;      // steps from 1.5 s that start the video
        std::string watchButton;  // shown before and again after the cool-down
        std::string delay, countdown;
    };
    const Case cases[] = {
        {"main menu offer",
         R"({"at":1.5,"click":"Btn_Menu_VideoAvialable"},{"at":1.8,"click":"Btn_WatchReward"},)",
         "MainMenu_Panel/Btn_Menu_VideoAvialable", "MainMenu_Panel/Btn_Menu_VideoDelay",
         "MainMenu_Panel/Btn_Menu_VideoDelay/countdownmenu"},
        {"coin store entry", R"({"at":1.5,"click":"Btn_CoinBg"},{"at":1.8,"click":"Btn_Store_Watch_Now"},)",
         "CoinStorePanel/Body/Btn_Store_VideoAvailable", "CoinStorePanel/Body/Btn_Store_VideoDelay",
         "CoinStorePanel/Body/Btn_Store_VideoDelay/countdown"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(dir / "data");
        // The advert runs 5 s; its close control is pressed once it shows.
        const std::string script = R"([{"at":1.0,"click":"Btn_ClosePromo"},)" + c.toWatch +
                                   Dump(3, "advert.json") + R"({"at":7.6,"click":"Btn_CloseAd"},)" +
                                   Dump(8.5, "paid.json") + Dump(60, "counting.json") +
                                   Dump(129, "over.json") + R"({"at":129.1,"quit":true}])";
        auto r = Run(script, std::string(kLaterStart) + "--set TotalCurrency=i:1000");
        ASSERT_EQ(r.exitCode, 0) << c.what << "\n" << r.stderrText;
        const json advert = ReadDump("advert.json"), paid = ReadDump("paid.json"),
                   counting = ReadDump("counting.json"), over = ReadDump("over.json");
        ASSERT_TRUE(advert["game"]["ads"]["showing"].is_object()) << c.what << ": no advert played";
        EXPECT_EQ(advert["game"]["ads"]["rewardCallerName"], "freecoins") << c.what;
        EXPECT_FALSE(Shown(advert, "ErrorMessageWatchVideoMenu")) << c.what;

        // Paid once, with the cool-down's moment; the delay button counts down from 01:59.
        EXPECT_EQ(Coins(paid), 1500) << c.what;
        EXPECT_EQ(Coins(over), 1500) << c.what;
        ASSERT_TRUE(paid["settings"].contains("Time")) << c.what;
        EXPECT_TRUE(std::regex_match(paid["settings"]["Time"]["value"].get<std::string>(),
                                     std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d)")))
            << c.what;
        EXPECT_EQ(paid["game"]["ads"]["CanWatchedReward"], false) << c.what;
        EXPECT_TRUE(Shown(paid, c.delay)) << c.what;
        EXPECT_FALSE(Shown(paid, c.watchButton)) << c.what;
        EXPECT_EQ(Text(paid, c.countdown), "01:59") << c.what;
        EXPECT_TRUE(Shown(counting, c.delay)) << c.what;
        const std::string mid = Text(counting, c.countdown);
        EXPECT_TRUE(mid == "01:08" || mid == "01:07") << c.what << ": " << mid;

        // Over: the watch button is back and another video may be watched.
        EXPECT_EQ(over["game"]["ads"]["CanWatchedReward"], true) << c.what;
        EXPECT_FALSE(Shown(over, c.delay)) << c.what;
        EXPECT_TRUE(Shown(over, c.watchButton)) << c.what;
        EXPECT_FALSE(Shown(over, "ErrorMessageWatchVideoMenu")) << c.what;
    }
}

TEST_F(FreeCoinsRun, WithNoAdvertsBothWatchButtonsSayThatNoVideoIsAvailable) {
    for (const char* steps :
         {R"({"at":1.5,"click":"Btn_Menu_VideoAvialable"},{"at":1.8,"click":"Btn_WatchReward"},)",
          R"({"at":1.5,"click":"Btn_CoinBg"},{"at":1.8,"click":"Btn_Store_Watch_Now"},)"}) {
        auto r = Run(
            std::string(R"([{"at":1.0,"click":"Btn_ClosePromo"},)") + steps + R"({"at":2.2,"quit":true}])",
            std::string(kLaterStart) + "--set TotalCurrency=i:1000 --no-ads");
        ASSERT_EQ(r.exitCode, 0) << steps << "\n" << r.stderrText;
        EXPECT_TRUE(Shown(r.dump, "ErrorMessageWatchVideoMenu")) << steps;
        EXPECT_EQ(Coins(r.dump), 1000) << steps;
        EXPECT_FALSE(r.dump["settings"].contains("Time")) << steps;
    }
}

TEST_F(FreeCoinsRun, TheCoinStoreSellsNoPacksItCannotDeliver) {
    auto r =
        Run(R"([{"at":1.0,"click":"Btn_ClosePromo"},{"at":1.5,"click":"Btn_CoinBg"},{"at":2.0,"quit":true}])",
            kLaterStart);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    ASSERT_TRUE(Shown(r.dump, "CoinStorePanel"));
    for (const auto& [path, object] : r.dump["objects"].items()) {
        if (path.rfind("Canvas/CoinStorePanel/", 0) != 0) continue;
        EXPECT_EQ(path.find("Btn_Pack"), std::string::npos) << path;
        if (path.size() >= 11 && path.compare(path.size() - 11, 11, "/Price/Text") == 0) {
            EXPECT_EQ(object.value("text", ""), "+500") << path << ": a price with nothing to pay it";
        }
    }
    EXPECT_TRUE(Shown(r.dump, "CoinStorePanel/Body/Btn_Store_VideoAvailable/Btn_Store_Watch_Now"));
    EXPECT_TRUE(Shown(r.dump, "CoinStorePanel/Body/Earn"));
}
