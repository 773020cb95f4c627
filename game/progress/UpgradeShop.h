// The garage's upgrade, paint and rim purchases. Each purchase is one store transaction: the car
// owned, the balance at least the price and the level (or the paint or rim) still the one the
// player saw, then the price taken and the level raised (or the paint or rim owned and chosen),
// wholly or not at all; two games on one save can never buy the same level twice or spend
// the same coins twice.
#pragma once
#include "engine/core/StoreTransaction.h"
#include "game/catalog/Economy.h"

namespace game {

class UpgradeShop {
public:
    // Car `car`'s next level of `part` at its price; Refused (nothing changed, one log line)
    // when the car is not owned, the level is the top one or the coins are short.
    static rv::StoreResult BuyLevel(int car, UpgradePart part);
    // Paints car `car` in `paint` (0: its own colour): an owned paint is chosen at no cost,
    // another is bought at its price and chosen in the same transaction.
    static rv::StoreResult BuyPaint(int car, int paint);
    // Puts rim `rim` (0: the stock one) on car `car`, as BuyPaint does with a paint.
    static rv::StoreResult BuyRim(int car, int rim);
    static bool OwnsPaint(int car, int paint);  // paint 0 always
    static bool OwnsRim(int car, int rim);      // rim 0 always
    static bool OwnsCar(int car);               // "Car" + car is 1 (car 0 always)
};

}  // namespace game
