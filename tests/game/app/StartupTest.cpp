// The start-up loaders and the general loading screen on the engine's asynchronous loads.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/app/DontDestroy.h"
#include "game/app/Loading.h"
#include "game/app/SplashScreen.h"
#include "game/app/StartScreen.h"
#include "game/app/StartupScenes.h"
#include "game/core/events/SoundController.h"
#include "tests/game/core/events/SceneFixture.h"

using namespace game;

namespace {

// Scenes are registered as lambdas under a name and only built when Load, or a load started by a
// screen under test, reaches that name. Each test therefore registers first, loads, then steps
// frames and watches Active() for the change.
class StartupTest : public gametest::SceneFixture {
protected:
    // Counts the "scene" events logged under this name, so the test's own Load is included in the
    // number.
    int SceneLoads(const std::string& name) { return rv::EventLog::Count("scene", name); }
    std::string Active() { return rv::SceneManager::GetActiveScene().name; }
    // A menu scene with a music loop and a hidden loading screen.
    void RegisterMenuWithLoading(Loading::loadingType type, const std::string& value) {
        // The lambda captures type and value by copy because it runs after this method has
        // returned. It runs again each time MainMenu is loaded, and then points loading at the
        // newly built screen.
        Register("MainMenu", [this, type, value] {
            auto* sc = rv::GameObject::Create("SoundController")->AddComponent<SoundController>();
            auto* music = sc->AddGameLoop("MainMenuMusic", 0.8f)->GetComponent<rv::AudioSource>();
            music->clip = rv::AudioClip::Create("MainMenuMusic", std::vector<float>(80000, 0.1f), 1, 8000);
            rv::GameObject* canvas = rv::GameObject::Create("Canvas");
            canvas->AddComponent<rv::ui::Canvas>();
            loading = StartupScenes::AddLoadingScreen(canvas->transform(), type, value);
        });
    }
    // Shows the loading screen; returns the texts shown each frame until the scene changes.
    std::vector<std::string> ShowLoading() {
        // The first text is read straight after activation, before a frame has passed, so it shows
        // what the screen displays before any progress. The loop gives up after 30 frames.
        std::vector<std::string> texts;
        loading->gameObject()->SetActive(true);
        texts.push_back(loading->loadinTextCount->text);
        const std::string from = Active();
        for (int i = 0; i < 30 && Active() == from; ++i) {
            Frames(1);
            // Read only while the old scene is still active, since the screen belongs to that
            // scene and goes with it.
            if (Active() == from) texts.push_back(loading->loadinTextCount->text);
        }
        return texts;
    }
    // Set by the MainMenu lambda, so it is null until that scene has been loaded once.
    Loading* loading = nullptr;
};

TEST_F(StartupTest, TheSplashKeepsTheScreenAwakeAndStartsExactlyOneLoad) {
    SplashScreen* splash = nullptr;
    Register("Splash",
             [&] { splash = rv::GameObject::Create("SplashScreen")->AddComponent<SplashScreen>(); });
    Register("Second", [] {});
    Register("Third", [] {});
    // Starts from a finite timeout so that the change to NeverSleep can only come from the splash.
    rv::Screen::SetSleepTimeout(30);
    Load("Splash");
    EXPECT_EQ(rv::Screen::sleepTimeout(), rv::SleepTimeout::NeverSleep);
    ASSERT_TRUE(splash->async);
    auto first = splash->async;
    // Calling again while a load is running must keep the same handle. A second load would replace
    // async, or show up below as an extra "Second" or as a load of "Third".
    splash->loadMenuLevel();
    splash->loadMenuLevel();
    EXPECT_EQ(splash->async, first);
    Frames(30);
    EXPECT_EQ(Active(), "Second");
    EXPECT_EQ(SceneLoads("Second"), 1);
    EXPECT_EQ(SceneLoads("Third"), 0);
}

TEST_F(StartupTest, TheSplashBarFollowsTheLoadAndToleratesNoBar) {
    rv::ui::Image* bar = nullptr;
    Register("Splash", [&] {
        rv::GameObject::Create("Canvas")->AddComponent<rv::ui::Canvas>();
        StartupScenes::BuildSplash();
        // Taken while the scene is being built, so the bar can be read as soon as Load returns.
        bar = rv::GameObject::FindObjectOfType<SplashScreen>()->LoadingBar.Get();
    });
    Register("Second", [] {});
    Load("Splash");
    ASSERT_TRUE(bar);
    float last = 0;
    while (Active() == "Splash") {
        // The fill may stand still between frames but must not go back. It is read before the
        // frame is stepped, because that frame may be the one that ends the scene and the bar with
        // it.
        EXPECT_GE(bar->fillAmount(), last);
        last = bar->fillAmount();
        Frames(1);
    }
    EXPECT_EQ(Active(), "Second");
    EXPECT_GT(last, 0.5f);
}

TEST_F(StartupTest, TheStartScreenShowsTheLoadsProgressAsBarAndPercentage) {
    Register("StartScreen", StartupScenes::BuildStartScreen);
    Register("MainMenu", [] {});
    Load("StartScreen");
    auto* start = rv::GameObject::FindObjectOfType<StartScreen>();
    ASSERT_TRUE(start);
    EXPECT_EQ(start->levelName, "MainMenu");
    std::vector<std::string> texts;
    // The cap of 30 texts makes a stalled load fail at the scene check below instead of looping
    // on.
    while (Active() == "StartScreen" && texts.size() < 30) {
        texts.push_back(start->LoadingPerctange->text);
        // stof stops at the percent sign, so "30%" reads as 30. The bar therefore has to run on
        // the same 0 to 100 scale as the text.
        EXPECT_FLOAT_EQ(start->LoadingBar->value(), std::stof(texts.back()));
        Frames(1);
    }
    EXPECT_EQ(Active(), "MainMenu");
    // An assert, because texts[1] is indexed next.
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[1], "30%");
    for (size_t i = 1; i < texts.size(); ++i) EXPECT_GE(std::stoi(texts[i]), std::stoi(texts[i - 1]));
}

TEST_F(StartupTest, TheLoadingScreenShowsOnePercentBeforeTheFirstReportAndFadesTheMusic) {
    RegisterMenuWithLoading(Loading::loadingType::LoadFromStringValue, "Level1");
    Register("Level1", [] {});
    Load("MainMenu");
    // Raised after Load, since the SoundController that plays the loop is created by the scene.
    NoxEvents::PlayLoopSound.Raise("MainMenuMusic");
    rv::AudioSource* music = loading->gameObject() ? SoundController::Instance()->loopSounds.at(0) : nullptr;
    ASSERT_TRUE(music && music->isPlaying());
    loading->gameObject()->SetActive(true);
    EXPECT_EQ(loading->loadinTextCount->text, "1%");
    EXPECT_EQ(loading->progressBallImage->fillAmount(), 0);
    // The volume the loop was added with, kept by the screen as the level to fade from.
    EXPECT_FLOAT_EQ(loading->startingVolume, 0.8f);
    float volume = music->volume;
    std::vector<std::string> texts;
    while (Active() == "MainMenu" && texts.size() < 30) {
        Frames(1);
        // Leaves before the text and the volume are read, since both belong to the scene that has
        // just been replaced.
        if (Active() != "MainMenu") break;
        texts.push_back(loading->loadinTextCount->text);
        EXPECT_LE(music->volume, volume);
        volume = music->volume;
    }
    EXPECT_EQ(Active(), "Level1");
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0], "1%");   // the load has not reported yet
    EXPECT_EQ(texts[1], "33%");  // 0.3 / 0.9, rounded
    // The music follows the load down: at the last frame shown it is at (1 - fill) of its volume.
    EXPECT_NEAR(volume, 0.8f * (1.0f - std::stoi(texts.back()) / 100.0f), 0.01f);
    // Below 0.4, so the fade has passed the halfway point. Without this check a load that stopped
    // early could still satisfy the formula above.
    EXPECT_LT(volume, 0.8f * 0.5f);
}

TEST_F(StartupTest, TheLoadingScreenChoosesItsSceneThreeWays) {
    struct Case {
        Loading::loadingType type;
        std::string value, stored, expect;
    } cases[] = {
        {Loading::loadingType::LoadFromStringValue, "Level2", "", "Level2"},
        {Loading::loadingType::LoadFromPlayerPrefence, "NextScene", "Level2", "Level2"},
        {Loading::loadingType::NextLevel, "", "", "Level1"},
    };
    for (const Case& c : cases) {
        // Each case registers the same names again, and NextLevel depends on the order of
        // registration: Level1 comes directly after MainMenu, so it is the one expected.
        rv::SceneManager::ClearRegistry();
        RegisterMenuWithLoading(c.type, c.value);
        Register("Level1", [] {});
        Register("Level2", [] {});
        // In the preference case the value is a settings key and not a scene: "NextScene" holds
        // "Level2", and Level2 must be loaded.
        if (!c.stored.empty()) rv::Settings::SetString(c.value, c.stored);
        Load("MainMenu");
        ShowLoading();
        EXPECT_EQ(Active(), c.expect) << static_cast<int>(c.type);
    }
}

TEST_F(StartupTest, AnUnknownSceneIsLoggedAndTheLoadingScreenGoesBackToTheMenu) {
    // The stored key is empty: the default "GamePlay" is not a scene of this game.
    RegisterMenuWithLoading(Loading::loadingType::LoadFromPlayerPrefence, "SceneToLoad");
    Register("Level1", [] {});
    Load("MainMenu");
    EXPECT_EQ(loading->SceneName(), "GamePlay");
    // Going back to MainMenu leaves the active name unchanged, so this runs its full 30 frames.
    // The texts stay readable because the rebuilt scene has set loading to its new screen.
    ShowLoading();
    EXPECT_TRUE(rv::EventLog::Contains(
        "log", "Loading: cannot load: no scene named 'GamePlay'; going back to 'MainMenu'"));
    EXPECT_EQ(Active(), "MainMenu");
    // One load by the test and one by the fallback. The rebuilt loading screen starts hidden, so
    // it must not begin a third.
    EXPECT_EQ(SceneLoads("MainMenu"), 2);
}

TEST_F(StartupTest, AnUnknownMenuSceneOnTheStartScreenIsLoggedNotAwaitedForever) {
    Register("StartScreen", [] {
        auto* s = rv::GameObject::Create("StartScreen")->AddComponent<StartScreen>();
        EXPECT_EQ(s->levelName, "Garage");  // as a start screen comes, until its scene names the menu
    });
    Load("StartScreen");
    // A fixed number of frames, because no scene change is expected that a loop could wait for.
    Frames(20);
    EXPECT_TRUE(rv::EventLog::Contains("log", "StartScreen: cannot load: no scene named 'Garage'"));
}

}  // namespace

namespace {

using DontDestroyTest = gametest::SceneFixture;

TEST_F(DontDestroyTest, KeepsItsObjectAcrossSceneLoads) {
    Register("First", [] {
        rv::GameObject* keep = rv::GameObject::Create("AdManager");
        keep->AddComponent<DontDestroy>();
        // The control object: it has no DontDestroy, so its absence after the second load proves
        // that the scene really was cleared.
        rv::GameObject::Create("SceneOnly");
    });
    Register("Second", [] {});
    Load("First");
    Load("Second");
    EXPECT_NE(rv::GameObject::Find("AdManager"), nullptr);
    EXPECT_EQ(rv::GameObject::Find("SceneOnly"), nullptr);
}

}  // namespace
