// The save's invariants after the game's journeys (game_journey.sh), for the kill harness:
//   game_journey_check seed menus|upgrades DB   the journey's start: 5000 coins, once
//   game_journey_check check KIND DB     exit 0 when the save holds; with
//                                        ROADVANE_KILL_COMPLETE=1 the journey is also complete
// menus: balance = 5000 - the prices of the cars and locations owned, every owned item counted
// once; upgrades: balance = 5000 - the prices of the levels and paints owned, only the owned
// car upgraded and its chosen paint an owned one; parking: the parking coins are exactly the pay of the
// levels passed; first: the welcome bonus is there exactly when its mark is.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"
#include "game/catalog/Economy.h"
#include "game/catalog/MenuCatalog.h"
#include "game/catalog/PlayerCars.h"
#include "game/modes/parking/LevelController.h"
#include "game/modes/parking/LevelDatabase.h"

using namespace game;

namespace {

// Opens the store named on the command line, then either seeds it or recomputes what it should
// hold from the game's JSON assets and compares. The checks only read the store. Each mismatch is
// printed to stderr and counted, and main turns the count into the exit code. Exit 1 blames the
// save, while 2 means the check itself could not run, as with wrong arguments, a store that does
// not open or a catalog that does not parse.
constexpr int kStart = 5000, kWelcome = 500;

// A file that cannot be opened reads as an empty string with no error of its own, so it is left to
// the parser to notice.
std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A parse failure ends the process with 2 here. Going on with an empty list would drop the prices
// from the sums and blame the save for a broken asset.
std::vector<MenuCatalogItem> Catalog(const char* file, const char* list) {
    std::vector<MenuCatalogItem> items;
    std::string error;
    if (!MenuCatalog::Parse(ReadText(std::string(ROADVANE_SOURCE_DIR) + "/assets/" + file), list, items,
                            error)) {
        std::fprintf(stderr, "game_journey_check: %s: %s\n", file, error.c_str());
        std::exit(2);
    }
    return items;
}

struct Checker {
    rv::SettingsStore& s;
    int bad = 0;
    // Counts and carries on, so one run can report several mismatches. A check that cannot go on
    // returns right after it.
    void Fail(const std::string& what) {
        std::fprintf(stderr, "game_journey_check: %s\n", what.c_str());
        ++bad;
    }
    // A missing key reads as 0, the same as not owned, level 0 or no coins. Where absence itself
    // matters, the checks ask HasKey.
    int Int(const std::string& key) const { return s.GetInt(key, 0); }

    void Menus(bool complete) {
        if (Int("KillSeed") != 1) return Fail("the seed is missing");
        int spent = 0;
        struct List {
            std::vector<MenuCatalogItem> items;
            const char *prefix, *counter, *all;
        };
        const List lists[] = {{Catalog("menus/garage.json", "cars"), "Car", "UnlockAll", "UnlockAllCars"},
                              {Catalog("locations/catalog.json", "locations"), "Location", "UnlockLoationAll",
                               "UnlockAllLocation"}};
        for (const List& l : lists) {
            int bought = 0;
            // Item 0 is skipped, so neither its key nor its price counts. With cars 1 and 3 owned,
            // bought is 2 and spent grows by those two prices.
            for (size_t i = 1; i < l.items.size(); ++i)
                if (Int(l.prefix + std::to_string(i)) == 1) spent += l.items[i].price, ++bought;
            // Each purchase counts once, with the purchase itself.
            const int counted = Int(l.counter) + Int(l.all);
            // The two counters are added before comparing: 1 in each matches two items bought.
            if (counted != bought)
                Fail(std::string(l.prefix) + ": " + std::to_string(bought) + " bought, " +
                     std::to_string(counted) + " counted");
        }
        // Compared after both lists, since one balance pays for cars and locations alike. An item
        // saved without its payment leaves the balance too high by its price; a payment without
        // its item leaves it too low.
        if (Int("TotalCurrency") != kStart - spent)
            Fail("balance " + std::to_string(Int("TotalCurrency")) + ", owned items cost " +
                 std::to_string(spent));
        // The sum alone would accept this: items worth 5200 and a balance of -200 agree.
        if (Int("TotalCurrency") < 0) Fail("a negative balance");
        if (complete && (Int("Car1") != 1 || Int("Location1") != 1))
            Fail("the car or the location is not bought");
    }

    void Upgrades(bool complete) {
        if (Int("KillSeed") != 1) return Fail("the seed is missing");
        const Economy e =
            Economy::LoadFile(std::string(ROADVANE_SOURCE_DIR) + "/assets/progress/economy.json");
        const size_t cars = Catalog("menus/garage.json", "cars").size();
        int spent = 0;
        for (int car = 0; car < static_cast<int>(cars); ++car) {
            // Car 0 counts as owned without a key.
            const bool owned = car == 0 || Int("Car" + std::to_string(car)) == 1;
            const std::string name = "car " + std::to_string(car);
            for (int p = 0; p < kUpgradePartCount; ++p) {
                const int level = Int(PlayerCars::UpgradeKey(car, UpgradePart(p)));
                if (level < 0 || level > e.maxLevel) Fail(name + ": level " + std::to_string(level));
                if (level > 0 && !owned) Fail(name + ": upgraded but not owned");
                // A level is paid for step by step from 0, so level 2 costs Price(part, 0) +
                // Price(part, 1). The second bound keeps a stored level above the maximum, already
                // reported, from asking for prices past the last step.
                for (int l = 0; l < level && l < e.maxLevel; ++l) spent += e.Price(UpgradePart(p), l);
            }
            // Paint numbers here start at 1 but the array at 0: paint 1 costs paints[0].price.
            // Paint 0 needs no owned key, as the chosen paint test below also assumes.
            for (int k = 1; k < e.PaintCount(); ++k)
                if (Int(PlayerCars::PaintOwnedKey(car, k)) == 1) {
                    if (!owned) Fail(name + ": a paint bought but the car not owned");
                    spent += e.paints[static_cast<size_t>(k - 1)].price;
                }
            const int chosen = Int(PlayerCars::PaintKey(car));
            if (chosen != 0 && Int(PlayerCars::PaintOwnedKey(car, chosen)) != 1)
                Fail(name + ": paint " + std::to_string(chosen) + " chosen but not owned");
        }
        if (Int("TotalCurrency") != kStart - spent)
            Fail("balance " + std::to_string(Int("TotalCurrency")) + ", levels and paints owned cost " +
                 std::to_string(spent));
        if (Int("TotalCurrency") < 0) Fail("a negative balance");
        if (complete && (Int(PlayerCars::UpgradeKey(0, UpgradePart::Engine)) < 2 ||
                         Int(PlayerCars::UpgradeKey(0, UpgradePart::Brakes)) < 1 ||
                         Int(PlayerCars::UpgradeKey(0, UpgradePart::Nitro)) < 1 ||
                         Int(PlayerCars::PaintOwnedKey(0, 1)) != 1))
            Fail("the levels or the paint are not bought");
    }

    void Parking(bool complete) {
        const LevelDatabase db =
            LevelDatabase::LoadFile(std::string(ROADVANE_SOURCE_DIR) + "/assets/parking/levels.json");
        const int reached = Int("settings_CurrentLevelID");
        int pay = 0;
        // The stored number counts the levels passed: 2 means levels 0 and 1 have paid. The
        // database bound keeps the index valid when the number is larger.
        for (int level = 0; level < reached && level < db.Count(); ++level)
            pay += LevelController::Coins(
                static_cast<int>(db.levels[static_cast<size_t>(level)].movableObjects.size()), level);
        if (reached > db.Count()) Fail("past the database: the check does not know the drawn levels");
        if (Int("settings_CoinsCountID") != pay)
            Fail("level " + std::to_string(reached + 1) + " with " +
                 std::to_string(Int("settings_CoinsCountID")) + " parking coins; the levels passed pay " +
                 std::to_string(pay));
        // Without HasKey an absent key would read as 0 and fail any save with a level passed.
        if (s.HasKey("settings_ActualLevelID") && Int("settings_ActualLevelID") != reached)
            Fail("the level played is not the level reached");
        if (complete && reached < 2) Fail("fewer than two levels won");
    }

    void First(bool complete) {
        const bool marked = s.HasKey("ONETIMECASH");
        // Both halves are caught: 500 coins without the mark, and the mark without the coins.
        if (Int("TotalCurrency") != (marked ? kWelcome : 0))
            Fail("balance " + std::to_string(Int("TotalCurrency")) + (marked ? " with" : " without") +
                 " the welcome bonus's mark");
        if (complete && !marked) Fail("no welcome bonus");
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: game_journey_check seed|check KIND DB\n");
        return 2;
    }
    rv::Log::SetQuiet(true);
    const std::string verb = argv[1], kind = argv[2];
    rv::SettingsStore s;
    if (!s.Open(argv[3])) return 2;
    if (verb == "seed") {
        if (kind != "menus" && kind != "upgrades") return 2;
        // RequireAbsent keeps a repeated seed from putting the balance back to 5000 over a journey
        // already under way.
        const rv::StoreResult r = s.Apply(rv::StoreTransaction()
                                              .RequireAbsent("KillSeed")
                                              .SetInt("TotalCurrency", kStart)
                                              .SetInt("ONETIMECASH", 1)
                                              .SetInt("FirstTime", 1)
                                              .SetInt("FirsTime", 1)
                                              .SetInt("KillSeed", 1));
        // Refused is a success too: the seed is already there.
        return r == rv::StoreResult::Applied || r == rv::StoreResult::Refused ? 0 : 2;
    }
    // This comes before the sums because an empty store could pass some of them: no coins and no
    // mark satisfy the welcome check.
    if (s.status() != rv::StoreStatus::Ok || !s.movedAsidePath().empty()) {
        std::fprintf(stderr, "game_journey_check: the save is not sound: %s\n", s.statusMessage().c_str());
        return 1;
    }
    const char* c = std::getenv("ROADVANE_KILL_COMPLETE");
    // Only the exact value "1" asks for completeness. Otherwise a journey cut short passes as long
    // as its sums agree.
    const bool complete = c && std::string(c) == "1";
    Checker check{s};
    if (kind == "menus") check.Menus(complete);
    else if (kind == "upgrades") check.Upgrades(complete);
    else if (kind == "parking") check.Parking(complete);
    else if (kind == "first") check.First(complete);
    else return 2;
    return check.bad == 0 ? 0 : 1;
}
