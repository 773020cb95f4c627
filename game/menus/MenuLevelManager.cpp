/*
 * Runs a loading overlay from the moment it is enabled until the driving scene may start. OnEnable
 * begins the background load with activation held back, Update fills the bar, and
 * loadLevelFromMenu lifts the hold. The bar measures time on screen, not loading progress.
 */
#include "game/menus/MenuLevelManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/app/SceneLoadFallback.h"
#include "game/catalog/MenuCatalog.h"
#include "game/core/GameKeys.h"
#include "game/core/GamePrefs.h"
#include "game/menus/GameModeSelection.h"
#include "game/menus/GamePlayModeSelection.h"
#include "game/menus/MainMenu.h"

namespace game {

std::string MenuLevelManager::SceneToLoad() {
    // Zombie mode wins if both flags are set. Otherwise the zero-based location gets one added, so
    // index 2 loads "Level3".
    if (GameModeSelection::zombieBool) return "ZombieMode";
    if (GameModeSelection::ParkingJam) return "ParkingJamMode";
    const int count = static_cast<int>(MenuCatalog::Locations().size());
    return "Level" + std::to_string(GamePrefs::NearestIndex(GameKeys::CurrentLocation, count) + 1);
}

void MenuLevelManager::OnEnable() {
    MainMenu::isLevelLoading = true;
    GamePrefs::ChooseFirstRunCamera();  // the first run starts in the chase view
    shown_ = 0;
    released_ = false;
    if (auto* bar = NonVRLoadingBar.Get()) bar->SetValueWithoutNotify(0);
    async = SceneLoadFallback::LoadAsync(SceneToLoad(), "MenuLevelManager");
    if (async) async->allowSceneActivation = false;
}

void MenuLevelManager::Update() {
    shown_ += rv::Time::UnscaledDeltaTime();
    // At 0.225 s of 0.45 s the fill is 0.5 and the text "50%"; a duration of zero or less fills at
    // once. Unscaled time keeps it moving while the game clock is paused.
    const float fill = fillSeconds > 0 ? std::min(1.0f, shown_ / fillSeconds) : 1.0f;
    auto* bar = NonVRLoadingBar.Get();
    if (bar) bar->SetValueWithoutNotify(fill);
    const float value = bar ? bar->value() : fill;
    if (auto* img = barFill.Get()) img->SetFillAmount(value);
    if (auto* t = NonVRLoadingPercentage.Get())
        t->SetText(std::to_string(static_cast<int>(std::floor(value * 100))) + "%");
    // released_ limits this to one call for each time the overlay is enabled.
    if (fill >= 1 && !released_) loadLevelFromMenu();
}

void MenuLevelManager::loadLevelFromMenu() {
    released_ = true;
    if (async) async->allowSceneActivation = true;
    // No interstitial is pending from the menu: the ad manager's HideInterstitial has
    // nothing to clear until the advert networks are in the game.
}

}  // namespace game
