// Upgrade, paint and rim purchases as single store transactions.
#include "game/progress/UpgradeShop.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "game/catalog/PlayerCars.h"
#include "game/core/GameKeys.h"

namespace game {

namespace {
// Sells upgrade levels, paints and rims for coins. Each purchase checks its indices, takes the
// price from Economy and hands conditions and changes to the store as one transaction, so coins
// and goods change together. Levels have their own path, while paints and rims share BuyChoice.
// Car 0, paint 0 and rim 0 count as owned without a stored key; the others are owned when their
// key holds 1.
std::string CarKey(int car) { return "Car" + std::to_string(car); }

// Runs before any key is built from the index. `what` completes the log sentence, as in "no car 9
// to paint".
bool KnownCar(int car, const char* what) {
    if (car >= 0 && car < PlayerCars::Count()) return true;
    rv::Log::Warn("UpgradeShop: no car {} to {} (0..{})", car, what, PlayerCars::Count() - 1);
    return false;
}

// A paint or rim: an owned one is chosen at no cost; another is bought at `price` and chosen
// in the same transaction.
rv::StoreResult BuyChoice(int car, bool owned, int price, const std::string& chosenKey,
                          const std::string& ownedKey, int choice) {
    rv::StoreTransaction t;
    // Holds for owned paints and rims too: choosing one still needs the car. Car 0 is exempt, as
    // in OwnsCar.
    if (car != 0) t.RequireEquals(CarKey(car), 1);
    if (owned) {
        t.SetInt(chosenKey, choice);
        return rv::Settings::Apply(t);
    }
    // The balance is tested inside the transaction, not from an earlier read. The ownership
    // condition prevents a second charge if another game on the save bought the item after `owned`
    // was worked out.
    t.RequireAtLeast(GameKeys::TotalCurrency, price)
        .RequireNotEquals(ownedKey, 1)
        .AddInt(GameKeys::TotalCurrency, -price)
        .SetInt(ownedKey, 1)
        .SetInt(chosenKey, choice);
    const rv::StoreResult r = rv::Settings::Apply(t);
    rv::Log::Info("UpgradeShop: {} for {} coins: {}", ownedKey, price, rv::StoreResultName(r));
    return r;
}
}  // namespace

bool UpgradeShop::OwnsCar(int car) { return car == 0 || rv::Settings::GetInt(CarKey(car)) == 1; }

bool UpgradeShop::OwnsRim(int car, int rim) {
    return rim == 0 || rv::Settings::GetInt(PlayerCars::RimOwnedKey(car, rim)) == 1;
}

bool UpgradeShop::OwnsPaint(int car, int paint) {
    return paint == 0 || rv::Settings::GetInt(PlayerCars::PaintOwnedKey(car, paint)) == 1;
}

rv::StoreResult UpgradeShop::BuyLevel(int car, UpgradePart part) {
    if (!KnownCar(car, "upgrade")) return rv::StoreResult::Refused;
    const Economy& e = Economy::Get();
    const int level = PlayerCars::Level(car, part);
    // Tested before the price is asked for, so Price is not called here for a level at or above
    // the top.
    if (level >= e.maxLevel) {
        rv::Log::Info("UpgradeShop: car {} {} is at its top level {}", car, Economy::PartName(part), level);
        return rv::StoreResult::Refused;
    }
    // The price goes by the level held now: going from 2 to 3 costs Price(part, 2).
    const int price = e.Price(part, level);
    const std::string key = PlayerCars::UpgradeKey(car, part);
    rv::StoreTransaction t;
    if (car != 0) t.RequireEquals(CarKey(car), 1);
    // The price belongs to `level`, so the stored level must still be that one. If it has risen
    // meanwhile, the purchase must not charge the old price or write the same level again.
    t.RequireAtLeast(GameKeys::TotalCurrency, price)
        .RequireEquals(key, level)
        .AddInt(GameKeys::TotalCurrency, -price)
        .SetInt(key, level + 1);
    const rv::StoreResult r = rv::Settings::Apply(t);
    rv::Log::Info("UpgradeShop: {} level {} for {} coins: {}", key, level + 1, price, rv::StoreResultName(r));
    return r;
}

rv::StoreResult UpgradeShop::BuyPaint(int car, int paint) {
    if (!KnownCar(car, "paint")) return rv::StoreResult::Refused;
    const Economy& e = Economy::Get();
    if (paint < 0 || paint >= e.PaintCount()) {
        rv::Log::Warn("UpgradeShop: no paint {} (0..{})", paint, e.PaintCount() - 1);
        return rv::StoreResult::Refused;
    }
    // The list leaves out paint 0, so paint 3 is paints[2]. Without the test, paint 0 would index
    // with -1 turned into a huge size_t. Its price of 0 is not charged, since OwnsPaint(car, 0) is
    // true.
    const int price = paint == 0 ? 0 : e.paints[static_cast<size_t>(paint - 1)].price;
    return BuyChoice(car, OwnsPaint(car, paint), price, PlayerCars::PaintKey(car),
                     PlayerCars::PaintOwnedKey(car, paint), paint);
}

rv::StoreResult UpgradeShop::BuyRim(int car, int rim) {
    if (!KnownCar(car, "fit a rim on")) return rv::StoreResult::Refused;
    const Economy& e = Economy::Get();
    if (rim < 0 || rim >= e.RimCount()) {
        rv::Log::Warn("UpgradeShop: no rim {} (0..{})", rim, e.RimCount() - 1);
        return rv::StoreResult::Refused;
    }
    // Shifted by one like the paints: rim 1 is rims[0], and rim 0 has no entry.
    const int price = rim == 0 ? 0 : e.rims[static_cast<size_t>(rim - 1)].price;
    return BuyChoice(car, OwnsRim(car, rim), price, PlayerCars::RimKey(car),
                     PlayerCars::RimOwnedKey(car, rim), rim);
}

}  // namespace game
