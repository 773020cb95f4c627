// The ads' keys of the runner's dump "game" section, under "ads": "isAdmobInitialized",
// "isSecondNetworkRewardedAvailable", "CanWatchedReward", "rewardCallerName",
// "isAdmobInterstitialShow", "isVideoAvailableToShow", "adsEnabled", "manager" (an ad manager
// exists), "showing" (the advert on screen: {"network","adUnit","rewarded","secondsLeft",
// "closeShown","skipShown"} or null) and the free-coins cool-down ("Timerstop", "rem_time").
#pragma once
#include <nlohmann/json.hpp>

namespace game {

nlohmann::json AdsDumpSection();

}  // namespace game
