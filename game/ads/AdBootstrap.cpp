/*
 * Hooks scene loading so that a scene coming up without a registered ad manager gets one. The hook
 * and direct callers both go through EnsureManager, and one shared key identifies the subscription
 * for Install and Uninstall.
 */
#include "game/ads/AdBootstrap.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/ads/AdManager.h"

namespace game {

namespace {
int subscriptionKey = 0;  // address used as the subscription's owner
}

AdManager* AdBootstrap::EnsureManager() {
    if (AdManager* m = AdManager::Cached()) return m;
    rv::GameObject* go = rv::GameObject::Create("AdManager");
    return go->AddComponent<AdManager>();
}

void AdBootstrap::Install() {
    // Dropping the old subscription first keeps a repeated Install from leaving two handlers under
    // the key.
    rv::SceneManager::sceneLoaded.Unsubscribe(&subscriptionKey);
    rv::SceneManager::sceneLoaded.Subscribe(&subscriptionKey, [](const rv::Scene&) { EnsureManager(); });
}

void AdBootstrap::Uninstall() { rv::SceneManager::sceneLoaded.Unsubscribe(&subscriptionKey); }

void AdBootstrap::ApplyCommandLine(const std::vector<std::string>& switches) {
    if (std::find(switches.begin(), switches.end(), "--no-ads") != switches.end())
        AdManager::SetAdsEnabled(false);
}

}  // namespace game
