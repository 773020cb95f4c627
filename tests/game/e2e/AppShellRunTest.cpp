// The app shell from a plain start: the consent dialog on the first start (the back key
// waits for it; accepting records it and opens no quit panel), gone on the next start; the
// quit panel quitting with the music on and off; the cross promotion's pictures and links.
#include "tests/main/RunnerFixture.h"

namespace {

using AppShellRun = rvtest::RunnerFixture;

bool Active(const nlohmann::json& dump, const std::string& path) {
    const auto& o = dump["objects"]["Canvas/" + path];
    return o.is_object() && o["active"].get<bool>();
}

int Urls(const nlohmann::json& dump, const std::string& prefix) {
    int n = 0;
    for (auto& e : dump["events"])
        if (e["kind"] == "url" && e["text"].get<std::string>().rfind(prefix, 0) == 0) ++n;
    return n;
}

TEST_F(AppShellRun, TheConsentIsAskedOnTheFirstStartOnlyAndAcceptingOpensNoQuitPanel) {
    // The menu is up about 1 s in; the back key waits while the consent is asked.
    const std::string asking = (dir / "asked.json").string();
    auto first =
        Run(R"([{"at":1.2,"key":"Escape"},{"at":1.4,"dump":")" + asking +
                R"("},)"
                R"({"at":1.6,"click":"GDPR_Privacy"},{"at":1.8,"click":"GDPR_Yes"},{"at":2.4,"quit":true}])",
            "");
    ASSERT_EQ(first.exitCode, 0) << first.stderrText;
    std::ifstream askedFile(asking);
    ASSERT_TRUE(askedFile.good());
    const nlohmann::json asked = nlohmann::json::parse(askedFile);
    EXPECT_EQ(asked["scene"], "MainMenu");
    EXPECT_TRUE(Active(asked, "GDPRDialog"));
    EXPECT_FALSE(Active(asked, "QuitPanel_Normal"));
    EXPECT_EQ(asked["game"]["menus"]["currentMenu"], 0);
    // Accepted: recorded, closed, still on the main menu (no back step to the quit panel).
    EXPECT_EQ(first.dump["settings"]["FirsTime"]["value"], 1);
    EXPECT_FALSE(Active(first.dump, "GDPRDialog"));
    EXPECT_FALSE(Active(first.dump, "QuitPanel_Normal"));
    EXPECT_TRUE(Active(first.dump, "MainMenu_Panel"));
    EXPECT_EQ(first.dump["game"]["menus"]["currentMenu"], 0);
    EXPECT_EQ(Urls(first.dump, "https://roadvane.example/privacy"), 1);

    // The second start on the same data folder: not asked again.
    auto second = Run(R"([{"at":2,"quit":true}])", "");
    ASSERT_EQ(second.exitCode, 0) << second.stderrText;
    EXPECT_EQ(second.dump["scene"], "MainMenu");
    EXPECT_FALSE(Active(second.dump, "GDPRDialog"));
}

TEST_F(AppShellRun, DecliningClosesTheDialogButAsksAgainNextStart) {
    auto first = Run(R"([{"at":1.4,"click":"GDPR_No"},{"at":2,"quit":true}])", "");
    ASSERT_EQ(first.exitCode, 0) << first.stderrText;
    EXPECT_FALSE(Active(first.dump, "GDPRDialog"));
    EXPECT_FALSE(first.dump["settings"].contains("FirsTime"));
    auto second = Run(R"([{"at":2,"quit":true}])", "");
    EXPECT_TRUE(Active(second.dump, "GDPRDialog"));
}

TEST_F(AppShellRun, TheQuitPanelsYesQuitsWithTheMusicOnAndOff) {
    for (int bg : {0, 1}) {
        // Script steps would go on to 6 s; the yes button ends the run at 1.6 s.
        auto r = Run(R"([{"at":1.2,"click":"Btn_ClosePromo"},{"at":1.4,"click":"Btn_Exit"},)"
                     R"({"at":1.6,"click":"Btn_Yes_QuitPanel"},{"at":6,"quit":true}])",
                     "--set FirstTime=i:1 --set FirsTime=i:1 --set BG=i:" + std::to_string(bg));
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        EXPECT_EQ(r.dump["scene"], "MainMenu");
        EXPECT_LT(r.dump["realTime"].get<double>(), 2.0) << "BG " << bg;
        EXPECT_TRUE(Active(r.dump, "QuitPanel_Normal"));
        // The menu music played only with the music on.
        EXPECT_EQ(rvtest::CountEvents(r.dump, "sound", "MainMenuMusic") > 0, bg == 0) << "BG " << bg;
    }
}

TEST_F(AppShellRun, OnADesktopEveryPromotedAppIsShownInTurnAndOpensItsLink) {
    // The menu picture starts on the first app and moves on every 5 s from the menu's start
    // (index 1 first); nothing counts as installed on a desktop.
    auto r = Run(
        R"([{"at":1.2,"click":"Btn_ClosePromo"},{"at":7.0,"click":"Btn_MenuPromotion"},{"at":7.3,"quit":true}])",
        "--set FirstTime=i:1 --set FirsTime=i:1");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    // Each app shows the poster its picture names.
    EXPECT_EQ(r.dump["objects"]["Canvas/MainMenu_Panel/Btn_MenuPromotion/Icon"]["sprite"], "UI_Promo_game");
    EXPECT_EQ(Urls(r.dump, "market://details?id=com.roadvane.drift&referrer=utm_source%3Dmenu"), 1);
    // The later start's pop-up showed the first app (its counter starts at 0).
    EXPECT_EQ(r.dump["objects"]["Canvas/MenuPopUpPromotion/Panel/MenuPopUpPromotionImage"]["sprite"],
              "UI_Promo_offroad");
}

}  // namespace
