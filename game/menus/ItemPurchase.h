// One purchase of a car or a location, as a single store transaction: the price is taken, the
// item owned, chosen and counted, all at once or not at all, and only while the stored
// balance still covers the price and the stored item is not already owned. A second game on
// the same save can therefore neither buy the same car again nor spend the same coins.
#pragma once
#include <string>

namespace game {

struct ItemPurchase {
    std::string ownedKey;        // "Car2", "Location1": 1 = owned
    int price = 0;               // coins
    const char* chosenKey = "";  // "CurrentCar" / "CurrentLocation"
    int index = 0;               // stored under chosenKey
    const char* countKey = "";   // "UnlockAll" / "UnlockLoationAll": items bought so far
    const char* allKey = "";     // "UnlockAllCars" / "UnlockAllLocation": 1 once all are owned
    int itemCount = 0;           // the items of the list, the free first one included

    enum class Outcome {
        Bought,         // on disk
        BoughtUnsaved,  // kept for the file, retried whole (the banner says progress is not saved)
        AlreadyOwned,   // owned by now (another game on this save bought it): nothing taken
        TooFewCoins,    // the stored balance is below the price: nothing taken
        NotPossible,    // the store cannot take the change at all: nothing taken (logged)
    };
    // The balance shown before the purchase is in `balanceBefore` (for the counter's count).
    Outcome Buy(int& balanceBefore) const;
};

}  // namespace game
