// Upgrade and paint purchases as single store transactions.
#include "game/progress/UpgradeShop.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "game/catalog/PlayerCars.h"
#include "game/core/GameKeys.h"

namespace game {

namespace {
std::string CarKey(int car) { return "Car" + std::to_string(car); }

bool KnownCar(int car, const char* what) {
    if (car >= 0 && car < PlayerCars::Count()) return true;
    rv::Log::Warn("UpgradeShop: no car {} to {} (0..{})", car, what, PlayerCars::Count() - 1);
    return false;
}
}  // namespace

bool UpgradeShop::OwnsCar(int car) { return car == 0 || rv::Settings::GetInt(CarKey(car)) == 1; }

bool UpgradeShop::OwnsPaint(int car, int paint) {
    return paint == 0 || rv::Settings::GetInt(PlayerCars::PaintOwnedKey(car, paint)) == 1;
}

rv::StoreResult UpgradeShop::BuyLevel(int car, UpgradePart part) {
    if (!KnownCar(car, "upgrade")) return rv::StoreResult::Refused;
    const Economy& e = Economy::Get();
    const int level = PlayerCars::Level(car, part);
    if (level >= e.maxLevel) {
        rv::Log::Info("UpgradeShop: car {} {} is at its top level {}", car, Economy::PartName(part), level);
        return rv::StoreResult::Refused;
    }
    const int price = e.Price(part, level);
    const std::string key = PlayerCars::UpgradeKey(car, part);
    rv::StoreTransaction t;
    if (car != 0) t.RequireEquals(CarKey(car), 1);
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
    rv::StoreTransaction t;
    if (car != 0) t.RequireEquals(CarKey(car), 1);
    if (OwnsPaint(car, paint)) {
        t.SetInt(PlayerCars::PaintKey(car), paint);
        return rv::Settings::Apply(t);
    }
    const int price = e.paints[static_cast<size_t>(paint - 1)].price;
    const std::string owned = PlayerCars::PaintOwnedKey(car, paint);
    t.RequireAtLeast(GameKeys::TotalCurrency, price)
        .RequireNotEquals(owned, 1)
        .AddInt(GameKeys::TotalCurrency, -price)
        .SetInt(owned, 1)
        .SetInt(PlayerCars::PaintKey(car), paint);
    const rv::StoreResult r = rv::Settings::Apply(t);
    rv::Log::Info("UpgradeShop: {} for {} coins: {}", owned, price, rv::StoreResultName(r));
    return r;
}

}  // namespace game
