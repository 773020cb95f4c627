/*
 * Start kicks off the following scene's load and Update copies its progress into the bar, skipping
 * the bar when none is set.
 */
#include "game/app/SplashScreen.h"

#include "engine/platform/Screen.h"
#include "game/app/SceneLoadFallback.h"

namespace game {

void SplashScreen::Start() {
    if (auto* bar = LoadingBar.Get()) bar->SetFillAmount(0);
    rv::Screen::SetSleepTimeout(rv::SleepTimeout::NeverSleep);
    loadMenuLevel();
}

void SplashScreen::loadMenuLevel() {
    if (isLoaded) return;
    // Build order decides the target: from build index 0 this loads index 1.
    async = SceneLoadFallback::LoadAsync(rv::SceneManager::GetActiveScene().buildIndex + 1, "SplashScreen");
    isLoaded = true;
}

void SplashScreen::Update() {
    auto* bar = LoadingBar.Get();
    // The bar is full at progress 0.9, and 0.45 shows half.
    if (bar && async) bar->SetFillAmount(async->progress() / 0.9f);
}

const rv::MethodTable& SplashScreen::Methods() const {
    static const rv::MethodTable table(Behaviour::Methods(), {RV_METHOD(SplashScreen, loadMenuLevel)});
    return table;
}

}  // namespace game
