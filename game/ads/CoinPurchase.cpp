/*
 * Turns a tap on one store entry into a rewarded video request tagged "freecoins", or into the
 * no-video path when there is no ad manager, and on start folds two unlock flags into one.
 */
#include "game/ads/CoinPurchase.h"

#include "game/ads/AdManager.h"
#include "game/core/GameKeys.h"
#include "game/core/GamePrefs.h"

namespace game {

CoinPurchase* CoinPurchase::Static() { return Cached(); }

void CoinPurchase::Start() {
    Register(this);
    // Only sets the combined flag and never clears it.
    if (GamePrefs::GetInt(GameKeys::UnlockAllCars) == 1 &&
        GamePrefs::GetInt(GameKeys::UnlockAllLocation) == 1)
        GamePrefs::SetInt(GameKeys::UnlockAllGame, 1);
}

void CoinPurchase::OnDestroy() { Unregister(this); }

void CoinPurchase::GetCoins(const std::string& name) {
    if (name != "Btn_Store_Watch_Now") return;
    if (AdManager* ads = AdManager::Instance()) ads->showRewardedVideoMediation("freecoins");
    else AdManager::ShowFreeCoinsNoVideo();
}

const rv::MethodTable& CoinPurchase::Methods() const {
    static const rv::MethodTable table(Nox::Methods(), {RV_METHOD(CoinPurchase, GetCoins)});
    return table;
}

}  // namespace game
