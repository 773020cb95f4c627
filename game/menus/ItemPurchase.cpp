// The garage's and the locations' purchase transaction.
#include "game/menus/ItemPurchase.h"

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/StoreTransaction.h"
#include "game/core/CoinBank.h"
#include "game/core/GameKeys.h"
#include "game/core/GamePrefs.h"

namespace game {

ItemPurchase::Outcome ItemPurchase::Buy(int& balanceBefore) const {
    balanceBefore = CoinBank::Balance();
    rv::StoreTransaction t;
    t.RequireAtLeast(GameKeys::TotalCurrency, price).RequireNotEquals(ownedKey, 1);
    t.AddInt(GameKeys::TotalCurrency, -price).SetInt(chosenKey, index);
    // The progress count is added inside the store, so two games buying two different items
    // count both; the last item's purchase sets the all-owned flag instead.
    if (GamePrefs::GetInt(countKey) < itemCount - 2) t.AddInt(countKey, 1);
    else t.SetInt(allKey, 1);
    t.SetInt(ownedKey, 1);
    switch (rv::Settings::Apply(t)) {
        case rv::StoreResult::Applied: return Outcome::Bought;
        case rv::StoreResult::Queued: return Outcome::BoughtUnsaved;
        case rv::StoreResult::Failed: return Outcome::NotPossible;
        case rv::StoreResult::Refused: break;
    }
    // The run's view now follows the file: say which condition failed.
    if (GamePrefs::IsSet(ownedKey.c_str())) return Outcome::AlreadyOwned;
    return Outcome::TooFewCoins;
}

}  // namespace game
