// A purchase against what the save holds, whatever type a row was stored with: an item whose
// flag is the text "1" or the float 1.0 is owned (not bought again), other values are not.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "game/core/GameKeys.h"
#include "game/core/GamePrefs.h"
#include "game/menus/ItemPurchase.h"

using namespace game;

// Runs ItemPurchase::Buy against settings held in memory and checks both the outcome it returns
// and what it leaves stored. The first test varies how the ownership flag was stored, the second
// moves the balance from just below the price to exactly the price. In both, the engine is built
// before the first settings write, then the balance and flags are stored, and Buy comes last. Buy
// also hands back, through its reference argument, the balance it found.
TEST(ItemPurchase, OwnershipStoredAsAnyTypeOfOneIsKeptAndNeverPaidAgain) {
    rv::Log::SetQuiet(true);
    struct Case {
        const char* what;
        void (*store)();
        bool owned;
    };
    const Case cases[] = {
        {"int 1", [] { rv::Settings::SetInt("Car1", 1); }, true},
        {"text \"1\"", [] { rv::Settings::SetString("Car1", "1"); }, true},
        {"float 1.0", [] { rv::Settings::SetFloat("Car1", 1.0f); }, true},
        {"text \"yes\"", [] { rv::Settings::SetString("Car1", "yes"); }, false},
        {"int 2", [] { rv::Settings::SetInt("Car1", 2); }, false},
        {"absent", [] {}, false},
    };
    for (const Case& c : cases) {
        // Built anew inside the loop so that nothing carries over: the case before "absent" ends
        // with Car1 bought, and the count checked at the end has to start from 0.
        rv::Engine engine(rv::EngineOptions{.memorySettings = true});
        rv::Settings::SetInt(GameKeys::TotalCurrency, 5000);
        c.store();
        EXPECT_EQ(GamePrefs::IsSet("Car1"), c.owned) << c.what;
        const ItemPurchase car{
            "Car1", 2000, GameKeys::CurrentCar, 1, GameKeys::UnlockAll, GameKeys::UnlockAllCars, 5};
        int before = 0;
        const ItemPurchase::Outcome got = car.Buy(before);
        EXPECT_EQ(before, 5000) << c.what;
        EXPECT_EQ(got, c.owned ? ItemPurchase::Outcome::AlreadyOwned : ItemPurchase::Outcome::Bought)
            << c.what;
        // A purchase takes the price once, 5000 - 2000 = 3000; an owned car leaves the 5000 alone.
        EXPECT_EQ(rv::Settings::GetInt(GameKeys::TotalCurrency), c.owned ? 5000 : 3000) << c.what;
        // True on both paths: an owned flag stays set, and buying replaces a value such as "yes"
        // or 2 with one that reads as set.
        EXPECT_TRUE(GamePrefs::IsSet("Car1")) << c.what;
        EXPECT_EQ(rv::Settings::GetInt(GameKeys::UnlockAll), c.owned ? 0 : 1) << c.what;
    }
}

TEST(ItemPurchase, TooFewStoredCoinsTakeNothingAndTheLastItemSetsTheAllOwnedFlag) {
    rv::Log::SetQuiet(true);
    rv::Engine engine(rv::EngineOptions{.memorySettings = true});
    rv::Settings::SetInt(GameKeys::TotalCurrency, 2999);
    const ItemPurchase loc{"Location3",
                           3000,
                           GameKeys::CurrentLocation,
                           3,
                           GameKeys::UnlockLoationAll,
                           GameKeys::UnlockAllLocation,
                           4};
    int before = 0;
    EXPECT_EQ(loc.Buy(before), ItemPurchase::Outcome::TooFewCoins);
    EXPECT_EQ(rv::Settings::GetInt(GameKeys::TotalCurrency), 2999);
    // HasKey instead of GetInt, because a missing key also reads as 0: a refused purchase must
    // write neither the flag nor the current choice.
    EXPECT_FALSE(rv::Settings::HasKey("Location3"));
    EXPECT_FALSE(rv::Settings::HasKey(GameKeys::CurrentLocation));
    // A balance equal to the price buys it; with two of four bought already it is the last.
    rv::Settings::SetInt(GameKeys::TotalCurrency, 3000);
    rv::Settings::SetInt(GameKeys::UnlockLoationAll, 2);
    EXPECT_EQ(loc.Buy(before), ItemPurchase::Outcome::Bought);
    EXPECT_EQ(rv::Settings::GetInt(GameKeys::TotalCurrency), 0);
    EXPECT_EQ(rv::Settings::GetInt(GameKeys::UnlockAllLocation), 1);
    // The last purchase sets the all-owned flag instead of raising the count, so the count stays
    // at 2 for four items.
    EXPECT_EQ(rv::Settings::GetInt(GameKeys::UnlockLoationAll), 2);
    EXPECT_EQ(rv::Settings::GetInt(GameKeys::CurrentLocation), 3);
}
