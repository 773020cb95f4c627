// The cross promotion as a player meets it from a plain launch: the pop-up names another app
// on every menu visit (the next one each time, the first again on the next launch), and the
// menu's picture and the quit panel's two pictures open only other apps' store pages, never
// this game's or one of its modes'.
#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include "tests/main/RunnerFixture.h"

namespace {

using CrossPromotionRun = rvtest::RunnerFixture;

const char* kStart = "--set FirstTime=i:1 --set FirsTime=i:1";

nlohmann::json ShippedApps() {
    std::ifstream f(std::string(ROADVANE_SOURCE_DIR) + "/assets/app/addresses.json");
    return nlohmann::json::parse(f)["promotedApps"];
}

// Whether a text (a name, a link, a line on screen) speaks of this game or one of its modes.
bool NamesThisGame(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* word : {"parking", "zombie", "one way", "two way", "shield", "com.roadvane.game"})
        if (text.find(word) != std::string::npos) return true;
    return text == "roadvane";
}

std::string StoreId(const std::string& link) {
    const size_t at = link.find("id=");
    return at == std::string::npos ? "" : link.substr(at + 3, link.find('&', at) - at - 3);
}

std::vector<std::string> Urls(const nlohmann::json& dump) {
    std::vector<std::string> urls;
    for (auto& e : dump["events"])
        if (e["kind"] == "url") urls.push_back(e["text"]);
    return urls;
}

nlohmann::json Read(const std::filesystem::path& p) {
    std::ifstream f(p);
    return nlohmann::json::parse(f);
}

TEST_F(CrossPromotionRun, ThePopUpNamesTheNextOtherAppOnEveryMenuVisitAndTheFirstOnTheNextLaunch) {
    const nlohmann::json apps = ShippedApps();
    ASSERT_GE(apps.size(), 2u);
    // Four menu visits in one launch: the menu, then back from three zombie runs.
    std::string script = "[";
    for (int visit = 0; visit < 4; ++visit) {
        const double t = 1.2 + 5.0 * visit;
        script += fmt::format(R"({{"at":{},"dump":"{}"}},{{"at":{},"click":"Btn_PromoGet"}},)", t,
                              (dir / ("visit" + std::to_string(visit) + ".json")).string(), t + 0.1);
        if (visit < 3)
            script += fmt::format(
                R"({{"at":{},"click":"Btn_ClosePromo"}},{{"at":{},"click":"Btn_Next"}},)"
                R"({{"at":{},"click":"ModeCard5"}},{{"at":{},"call":"GamePlayManager.MenuMethod"}},)",
                t + 0.2, t + 0.4, t + 0.6, t + 3.5);
    }
    script += R"({"at":17.0,"quit":true}])";
    auto r = Run(script, kStart);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    const std::vector<std::string> urls = Urls(r.dump);
    ASSERT_EQ(urls.size(), 4u) << r.dump["events"].dump();
    for (int visit = 0; visit < 4; ++visit) {
        const nlohmann::json d = Read(dir / ("visit" + std::to_string(visit) + ".json"));
        ASSERT_EQ(d["scene"], "MainMenu") << visit;
        const auto& app = apps[static_cast<size_t>(visit) % apps.size()];
        const auto& o = d["objects"];
        const std::string panel = "Canvas/MenuPopUpPromotion/Panel/";
        ASSERT_TRUE(o[panel + "MenuPopUpPromotionName"].is_object()) << "visit " << visit;
        const std::string name = o[panel + "MenuPopUpPromotionName"]["text"];
        const std::string line = o[panel + "Text"]["text"];
        EXPECT_EQ(name, app["name"]) << "visit " << visit;
        EXPECT_FALSE(NamesThisGame(name)) << name;
        EXPECT_FALSE(NamesThisGame(line)) << line;
        EXPECT_EQ(o[panel + "MenuPopUpPromotionImage"]["sprite"],
                  "UI_Promo_" + app["picture"].get<std::string>())
            << "visit " << visit;
        // GET IT opens the app on show.
        EXPECT_EQ(urls[static_cast<size_t>(visit)], app["popUpLink"]) << "visit " << visit;
    }
    // A new launch starts again at the first app.
    auto again = Run(R"([{"at":1.5,"quit":true}])", kStart);
    ASSERT_EQ(again.exitCode, 0) << again.stderrText;
    EXPECT_EQ(again.dump["objects"]["Canvas/MenuPopUpPromotion/Panel/MenuPopUpPromotionName"]["text"],
              apps[0]["name"]);
}

TEST_F(CrossPromotionRun, TheMenuPictureAndTheQuitPanelOpenOnlyOtherApps) {
    const nlohmann::json apps = ShippedApps();
    std::vector<std::string> packages;
    for (const auto& a : apps) packages.push_back(a["package"]);
    // The menu picture is tapped on each app in turn (it moves on every 5 s from 5 s), then
    // both quit panel pictures.
    auto r = Run(R"([{"at":1.2,"click":"Btn_ClosePromo"},{"at":6.5,"click":"Btn_MenuPromotion"},)"
                 R"({"at":11.5,"click":"Btn_MenuPromotion"},{"at":16.5,"click":"Btn_MenuPromotion"},)"
                 R"({"at":16.7,"click":"Btn_Exit"},{"at":17.0,"click":"Quit_Promo_Game_01"},)"
                 R"({"at":17.1,"click":"Quit_Promo_Game_02"},{"at":17.3,"quit":true}])",
                 kStart);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    const std::vector<std::string> urls = Urls(r.dump);
    ASSERT_EQ(urls.size(), 5u) << r.dump["events"].dump();
    for (const std::string& url : urls) {
        EXPECT_FALSE(NamesThisGame(url)) << url;
        EXPECT_NE(std::find(packages.begin(), packages.end(), StoreId(url)), packages.end()) << url;
    }
    // Three different apps from the menu picture; the quit panel's two are the first two apps,
    // each picture opening its own app's page.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(StoreId(urls[i]), packages[(i + 1) % packages.size()]) << urls[i];
    EXPECT_EQ(urls[3], apps[0]["quitLink"]);
    EXPECT_EQ(urls[4], apps[1]["quitLink"]);
    const auto& o = r.dump["objects"];
    EXPECT_EQ(o["Canvas/QuitPanel_Normal/Panel/Quit_Promo_Game_01/Icon"]["sprite"],
              "UI_Promo_" + apps[0]["picture"].get<std::string>());
    EXPECT_EQ(o["Canvas/QuitPanel_Normal/Panel/Quit_Promo_Game_02/Icon"]["sprite"],
              "UI_Promo_" + apps[1]["picture"].get<std::string>());
}

}  // namespace
