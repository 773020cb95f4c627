// The app shell's components in process: the device set-up rules at their boundaries, the
// consent dialog (shown until accepted, the answer recorded, the developer erase), the quit
// panel's buttons with the music on and off, and the version label.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/platform/QualitySettings.h"
#include "engine/platform/SystemInfo.h"
#include "engine/ui/Text.h"
#include "game/app/ExitGame.h"
#include "game/app/GDPRManager.h"
#include "game/app/KestorApplicationVersion.h"
#include "game/app/ScreenResolution.h"
#include "game/core/GameKeys.h"
#include "tests/game/core/events/SceneFixture.h"

using namespace game;

namespace {

using O = rv::ScreenOrientation;

// The two rules are independent, as the last case shows by triggering both. The side that counts
// is the height in portrait and the width in landscape, and it must be more than 1300. The cap is
// a fixed size and not a scale: 1080x2400 becomes 720x1280, whatever its proportions were.
TEST(ScreenResolution, LargeScreensAreCappedAndSmallMemoryDropsTheQuality) {
    struct Case {
        int w, h;
        O orientation;
        int memory;
        int capW, capH;  // 0: left alone
        int quality;     // -1: left alone
    };
    const Case cases[] = {
        {1080, 2400, O::Portrait, 4096, 720, 1280, -1},
        {1080, 1920, O::PortraitUpsideDown, 4096, 720, 1280, -1},
        {720, 1280, O::Portrait, 4096, 0, 0, -1},
        {1080, 1300, O::Portrait, 4096, 0, 0, -1},  // exactly 1300 is not more
        {1080, 1301, O::Portrait, 4096, 720, 1280, -1},
        {2400, 1080, O::LandscapeLeft, 4096, 1280, 720, -1},
        {1301, 720, O::LandscapeRight, 4096, 1280, 720, -1},
        {1300, 720, O::LandscapeLeft, 4096, 0, 0, -1},
        {1200, 1400, O::LandscapeLeft, 4096, 0, 0, -1},  // tall in landscape: the width decides
        {1400, 1400, O::LandscapeLeft, 4096, 1280, 720, -1},
        {2400, 1080, O::Unknown, 4096, 0, 0, -1},  // no orientation, no cap
        {720, 1280, O::Portrait, 512, 0, 0, 0},
        {720, 1280, O::Portrait, 599, 0, 0, 0},
        {720, 1280, O::Portrait, 600, 0, 0, -1},  // exactly 600 MB keeps its level
        {1080, 2400, O::Portrait, 512, 720, 1280, 0},
    };
    for (const Case& c : cases) {
        // Decide gets the screen and memory as values and returns what to change, so the limits
        // can be tested without a device. An empty optional means "leave it alone".
        const auto d = ScreenResolution::Decide({c.w, c.h, c.orientation, c.memory});
        const std::string what =
            std::to_string(c.w) + "x" + std::to_string(c.h) + " " + std::to_string(c.memory) + " MB";
        ASSERT_EQ(d.resolution.has_value(), c.capW != 0) << what;
        if (d.resolution) {
            EXPECT_EQ(d.resolution->width, c.capW) << what;
            EXPECT_EQ(d.resolution->height, c.capH) << what;
        }
        // Quality level 0 is a real result, so "left alone" is -1 here and the test is >= 0. For
        // the resolution 0 can serve as the marker.
        ASSERT_EQ(d.qualityLevel.has_value(), c.quality >= 0) << what;
        if (d.qualityLevel) {
            EXPECT_EQ(*d.qualityLevel, c.quality) << what;
        }
    }
}

// Memory under 600 MB settles the level first, then a valid choice by the player, then a valid
// measured one, and the start level is the last resort. Measuring is asked for in that last case
// only; a low-memory device gets level 0 and is not measured.
TEST(ScreenResolution, QualityLevelComesFromMemoryThenThePlayerThenTheMeasuredChoice) {
    using Q = ScreenResolution::QualityInputs;
    constexpr int start = ScreenResolution::kAutoStartLevel;
    struct Case {
        const char* what;
        // In the order memory in MB, the player's choice, the measured choice. Empty braces mean
        // that nothing is stored, which differs from 0: {4096, 0, 3} is a player who chose the
        // lowest level, and it must win over the 3.
        Q in;
        int level;
        bool measure;
    } cases[] = {
        {"first start: measured while driving", {4096, {}, {}}, start, true},
        {"a measured choice is kept", {4096, {}, 2}, 2, false},
        {"the player's choice wins over the measured one", {4096, 5, 1}, 5, false},
        {"the player's lowest level", {4096, 0, 3}, 0, false},
        {"automatic (-1) uses the measured one", {4096, -1, 3}, 3, false},
        {"a bad stored choice counts as automatic", {4096, 9, {}}, start, true},
        {"a bad measured choice is measured again", {4096, {}, -4}, start, true},
        {"under 600 MB: level 0 whatever was chosen", {512, 5, 4}, 0, false},
        {"exactly 600 MB is not low", {600, {}, {}}, start, true},
    };
    for (const Case& c : cases) {
        const auto got = ScreenResolution::ChooseQuality(c.in);
        EXPECT_EQ(got.level, c.level) << c.what;
        EXPECT_EQ(got.measure, c.measure) << c.what;
    }
}

class AppShellTest : public gametest::SceneFixture {
protected:
    // The handler and the three subscriptions turn effects into data: opened links, the names of
    // stopped loops, back steps and clicks. Other single-shot sounds are ignored, since only the
    // name "Click" adds to the count.
    void SetUp() override {
        SceneFixture::SetUp();
        rv::Application::SetUrlHandler([this](const std::string& u) { urls.push_back(u); });
        NoxEvents::StopLoopSound.Subscribe(this, [this](const std::string& n) { stopped.push_back(n); });
        NoxEvents::OnBackButtonPress.Subscribe(this, [this](const std::string&) { ++backSteps; });
        NoxEvents::PlaySingleShotSound.Subscribe(this,
                                                 [this](const std::string& n) { clicks += n == "Click"; });
    }
    // The memory override, the quality level and the screen size are global, so they are restored
    // for the tests that follow.
    void TearDown() override {
        rv::SystemInfo::SetSystemMemorySizeOverride(std::nullopt);
        rv::QualitySettings::Reset();
        rv::Screen::Reset();
        SceneFixture::TearDown();
    }
    // A consent dialog that the scene has up (or not) before the manager decides.
    void ConsentScene(bool dialogUp) {
        const std::string name = "Consent" + std::to_string(++scenes);
        Register(name, [this, dialogUp] {
            dialog = rv::GameObject::Create("GDPRDialog");
            dialog->SetActive(dialogUp);
            gdpr = rv::GameObject::Create("GDPRManager")->AddComponent<GDPRManager>();
            gdpr->gdprDialog = dialog;
            gdpr->privacyUrl = "https://roadvane.example/privacy";
            gdpr->promolink1 = "market://details?id=com.roadvane.parking";
        });
        Load(name);
    }
    void QuitScene() {
        Register("Quit", [this] {
            exit = rv::GameObject::Create("QuitPanel_Normal")->AddComponent<ExitGame>();
            exit->Quit_Promo_link1 = "market://details?id=com.a";
            exit->Quit_Promo_link2 = "market://details?id=com.b";
        });
        Load("Quit");
    }
    std::vector<std::string> urls, stopped;
    int backSteps = 0, clicks = 0, scenes = 0;
    rv::GameObject* dialog = nullptr;
    GDPRManager* gdpr = nullptr;
    ExitGame* exit = nullptr;
};

// On a phone in landscape these values would give both a cap of 1280x720 and level 0. Here only
// the memory rule may act, and the size must stay as injected.
TEST_F(AppShellTest, OnADesktopOnlyTheQualityRuleActs) {
    rv::Screen::InjectSize(2400, 1080);
    rv::SystemInfo::SetSystemMemorySizeOverride(512);
    Register("Shell", [] { rv::GameObject::Create("AppShell")->AddComponent<ScreenResolution>(); });
    Load("Shell");
    EXPECT_EQ(rv::Screen::width(), 2400);  // the player's window is not resized
    EXPECT_EQ(rv::QualitySettings::GetQualityLevel(), 0);
}

TEST_F(AppShellTest, TheConsentIsAskedUntilAcceptedAndTheAnswerIsRecorded) {
    ConsentScene(false);
    EXPECT_TRUE(dialog->activeSelf());  // never answered
    EXPECT_TRUE(gdpr->DialogShown());
    // Declining closes the dialog but stores nothing, so the next start finds no answer and asks
    // again. Only accepting writes the key.
    gdpr->noBtnClick();
    EXPECT_FALSE(dialog->activeSelf());
    EXPECT_FALSE(rv::Settings::HasKey(GameKeys::FirsTime));  // declining is asked again
    // Switched on by hand, because declining has just hidden it and the accept button must be seen
    // to close it.
    dialog->SetActive(true);
    gdpr->yesBtnClick();
    EXPECT_FALSE(dialog->activeSelf());
    // FirsTime and FirstTime are two different keys. The consent is stored under FirsTime, and
    // correcting the spelling in one place would lose the answers already given.
    EXPECT_EQ(rv::Settings::GetInt(GameKeys::FirsTime), 1);
    EXPECT_FALSE(rv::Settings::HasKey(GameKeys::FirstTime));  // the other key is untouched
    // The next start: accepted, so hidden even if the scene has it up.
    ConsentScene(true);
    EXPECT_FALSE(dialog->activeSelf());
    // Any other stored value leaves the dialog as the scene has it.
    rv::Settings::SetInt(GameKeys::FirsTime, 2);
    // Both starting states are tried, since a manager that simply showed or hid the dialog for the
    // value 2 would still pass one of them.
    for (bool up : {true, false}) {
        ConsentScene(up);
        EXPECT_EQ(dialog->activeSelf(), up);
    }
    gdpr->openURL();
    gdpr->OpenPromoAdsLink();
    EXPECT_EQ(urls, (std::vector<std::string>{"https://roadvane.example/privacy",
                                              "market://details?id=com.roadvane.parking"}));
}

// The key is released and a frame is run before the second press, so that press counts as a new
// one. The first press must leave the stored amount as it was; the second, in developer mode, must
// remove the key itself and not just set it to 0.
TEST_F(AppShellTest, DErasesTheStoreOnlyInDeveloperMode) {
    ConsentScene(false);
    rv::Settings::SetInt(GameKeys::TotalCurrency, 1234);
    rv::Input::InjectKey("D", true);
    Frames(1);
    rv::Input::InjectKey("D", false);
    Frames(1);
    EXPECT_EQ(rv::Settings::GetInt(GameKeys::TotalCurrency), 1234);
    DeveloperMode::Set(true);
    rv::Input::InjectKey("D", true);
    Frames(1);
    EXPECT_FALSE(rv::Settings::HasKey(GameKeys::TotalCurrency));
}

// BG is 0 when the music is on and 1 when it is off, the reverse of what one might expect. Only
// with 0 may the loop MainMenuMusic be stopped; quitting is requested either way.
TEST_F(AppShellTest, QuitStopsTheMenuMusicOnlyWhenItIsOn) {
    for (int bg : {0, 1}) {
        stopped.clear();
        rv::Settings::SetInt(GameKeys::BG, bg);
        QuitScene();
        // A quit request stays set on its engine, so without the new engine at the end of the pass
        // the second one would begin with it already set and prove nothing.
        ASSERT_FALSE(engine->QuitRequested());
        exit->OnButtonClick("Btn_Yes_QuitPanel");
        EXPECT_TRUE(engine->QuitRequested()) << "BG " << bg;
        EXPECT_EQ(stopped, bg == 0 ? std::vector<std::string>{"MainMenuMusic"} : std::vector<std::string>{})
            << "BG " << bg;
        engine.reset();  // a fresh process for the other setting
        // The new engine starts with settings of its own in memory, so BG is written again at the
        // top of the pass. The audio system has to be added again as well.
        engine = std::make_unique<rv::Engine>(
            rv::EngineOptions{.memorySettings = true, .seed = 1, .seeded = true});
        engine->AddSystem(std::make_unique<rv::AudioSystem>(true));
    }
}

// "No" counts as one back step with one click and must not ask to quit. The two promotion buttons
// open their own links in order. A button name that the panel does not know is ignored: it adds no
// address, and the back steps stay at 1.
TEST_F(AppShellTest, TheQuitPanelsOtherButtonsStepBackOrOpenTheirGames) {
    QuitScene();
    exit->OnButtonClick("Btn_No_QuitPanel");
    EXPECT_EQ(backSteps, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(engine->QuitRequested());
    exit->OnButtonClick("Quit_Promo_Game_01");
    exit->OnButtonClick("Quit_Promo_Game_02");
    exit->OnButtonClick("Btn_Exit");  // not the panel's
    EXPECT_EQ(urls, (std::vector<std::string>{"market://details?id=com.a", "market://details?id=com.b"}));
    EXPECT_EQ(backSteps, 1);
}

TEST_F(AppShellTest, TheVersionLabelReadsVAndTheVersion) {
    Register("Version", [] {
        rv::GameObject* g = rv::GameObject::Create("versionNumber");
        auto* v = g->AddComponent<KestorApplicationVersion>();
        v->versionNumber = g->AddComponent<rv::ui::Text>();
        // The text is assigned after the component was added, so whatever ran while adding it had
        // no label to write to. Switching the object off and on enables the component again, now
        // with the label in place.
        g->SetActive(false);
        g->SetActive(true);
    });
    Load("Version");
    auto* text = rv::GameObject::Find("versionNumber")->GetComponent<rv::ui::Text>();
    EXPECT_EQ(text->text, "V " + rv::Application::version());
}

}  // namespace
