#include "game/app/StartupScenes.h"

#include "game/app/AppUi.h"
#include "game/app/SplashScreen.h"
#include "game/app/StartScreen.h"
#include "game/core/SceneTextTranslator.h"

namespace {
const glm::vec4 kNight{0.05f, 0.07f, 0.14f, 1}, kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1};
}

void StartupScenes::BuildSplash() {
    rv::GameObject* canvas = AppUi::Screen(kNight);
    AppUi::Label("Title", canvas->transform(), {0.5f, 0.5f}, {0, 40}, {900, 120}, "ROADVANE", 96);
    auto* splash = rv::GameObject::Create("SplashScreen")->AddComponent<SplashScreen>();
    splash->LoadingBar = AppUi::FillBar("LoadingBar", canvas->transform(), {0, -120}, {600, 14});
}

void StartupScenes::BuildStartScreen() {
    rv::GameObject* canvas = AppUi::Screen(kNight);
    AppUi::Label("Title", canvas->transform(), {0.5f, 0.5f}, {0, 80}, {900, 120}, "ROADVANE", 84);
    auto* start = rv::GameObject::Create("StartScreen")->AddComponent<StartScreen>();
    start->levelName = kMenu;
    start->LoadingBar = AppUi::ProgressSlider("LoadingBar", canvas->transform(), {0, -110}, {640, 22});
    start->LoadingPerctange =
        AppUi::Label("LoadingPerctange", canvas->transform(), {0.5f, 0.5f}, {0, -160}, {300, 50}, "0%", 32);
    AppUi::Label("LoadingText", canvas->transform(), {0.5f, 0.5f}, {0, -60}, {600, 50}, "LOADING", 30);
    // The stored language shows from the very first screens on.
    SceneTextTranslator::TagScene();
}

Loading* StartupScenes::AddLoadingScreen(rv::Transform* canvas, Loading::loadingType type, const std::string& value) {
    rv::GameObject* screen = AppUi::Fill("LoadingScreen", canvas);
    AppUi::AddImage(screen, kNight);  // covers the screen under it, and its touches
    // The black cover fades in behind the progress, so the screen darkens as the load runs.
    auto* black = AppUi::AddImage(AppUi::Fill("fadeBlack", screen->transform()), kBlack);
    black->color.a = 0;
    black->raycastTarget = false;
    AppUi::Label("Title", screen->transform(), {0.5f, 0.5f}, {0, 60}, {900, 100}, "LOADING", 64)->color = kWhite;
    auto* loading = screen->AddComponent<Loading>();
    loading->currentType = type;
    loading->value = value;
    loading->progressBallImage = AppUi::FillBar("progressBallImage", screen->transform(), {0, -60}, {600, 18});
    loading->loadinTextCount =
        AppUi::Label("loadinTextCount", screen->transform(), {0.5f, 0.5f}, {0, -110}, {300, 50}, "1%", 32);
    loading->fadeBlack = black;
    screen->SetActive(false);
    return loading;
}
