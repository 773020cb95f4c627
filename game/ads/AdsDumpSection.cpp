/*
 * Collects the adverts' process-wide flags, the advert on screen and the free-coins cool-down into
 * one JSON object, reading them when called.
 */
#include "game/ads/AdsDumpSection.h"

#include "game/ads/AdManager.h"
#include "game/ads/AdvertPage.h"
#include "game/ads/RewardedVideoTimeManager.h"

namespace game {

nlohmann::json AdsDumpSection() {
    nlohmann::json a;
    a["isAdmobInitialized"] = AdManager::isAdmobInitialized;
    a["isSecondNetworkRewardedAvailable"] = AdManager::isSecondNetworkRewardedAvailable;
    a["CanWatchedReward"] = AdManager::CanWatchedReward;
    a["rewardCallerName"] = AdManager::rewardCallerName;
    a["isAdmobInterstitialShow"] = AdManager::isAdmobInterstitialShow;
    a["isVideoAvailableToShow"] = AdManager::isVideoAvailableToShow;
    a["adsEnabled"] = AdManager::adsEnabled();
    // Cached is used instead of Instance, which would search the loaded objects and make a manager
    // it found survive scene loads, so a dump would change the game.
    a["manager"] = AdManager::Cached() != nullptr;
    a["showing"] = AdvertPage::ShowingJson();
    a["Timerstop"] = RewardedVideoTimeManager::Timerstop;
    a["rem_time"] = RewardedVideoTimeManager::rem_time;
    return a;
}

}  // namespace game
