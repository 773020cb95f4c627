// An engine-level journey over one save, for the kill harness: seed the save, the welcome
// bonus, car and location purchases, two parking payouts, a rewarded video, each step one
// transaction. Run again after a kill it resumes: every step is conditional, so what was
// done is refused and what was not is done.
//   store_journey run DB     the journey (exit 0)
//   store_journey check DB   the save's invariants (exit 0 when they hold); with
//                            ROADVANE_KILL_COMPLETE=1 the journey must also be complete
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"

namespace {
using rv::StoreResult;
using rv::StoreTransaction;

// A finished journey leaves 5000 + 500 - 300 - 700 - 200 + 500 = 4800 in TotalCurrency, and 300
// parking coins at level 3. Check derives its expectations from these same constants.
constexpr int kStart = 5000, kBonus = 500, kVideo = 500, kPayout = 150, kPayouts = 2;
// Run and Check both read the kind from the key's first letter, 'C' for a car. A car's number is
// the single character at index 3. The counter is shared by all items of one kind.
struct Item {
    const char* key;
    const char* counter;
    int price;
};
// Run walks this table to a literal 3 while Check walks the whole array, so a new entry means
// changing Run's bound too, as well as the totals in Check's completeness test.
constexpr Item kItems[] = {
    {"Car1", "UnlockAll", 300}, {"Car2", "UnlockAll", 700}, {"Location1", "UnlockLoationAll", 200}};
// A fixed text instead of the clock, so Check can compare the stored value exactly.
constexpr const char* kVideoTime = "2026-01-01 10:00:00";

int Run(rv::SettingsStore& s) {
    // Refused passes, since on a resumed run it means the step was already done. Failed and Queued
    // end the process with 2, because later steps would build on a change that is not known to be
    // stored.
    auto must = [&](StoreResult r, const char* step) {
        if (r == StoreResult::Failed || r == StoreResult::Queued) {
            std::fprintf(stderr, "store_journey: %s: %s (%s)\n", step, rv::StoreResultName(r),
                         s.statusMessage().c_str());
            std::exit(2);
        }
    };
    // The marker is written with the values it guards, so a second run cannot put a spent balance
    // back to 5000.
    must(s.Apply(StoreTransaction()
                     .RequireAbsent("JourneySeed")
                     .SetInt("TotalCurrency", kStart)
                     .SetInt("Car0", 1)
                     .SetInt("settings_CoinsCountID", 0)
                     .SetInt("ParkingLevel", 1)
                     .SetInt("JourneySeed", 1)),
         "seed");
    must(s.Apply(StoreTransaction()
                     .RequireAbsent("ONETIMECASH")
                     .AddInt("TotalCurrency", kBonus)
                     .SetInt("ONETIMECASH", 1)),
         "welcome bonus");
    for (int i = 0; i < 3; ++i) {
        const Item& it = kItems[i];
        StoreTransaction t;
        // Price, ownership and counter change together or not at all; Check relies on that when it
        // works the balance out from the owned flags.
        t.RequireAtLeast("TotalCurrency", it.price).RequireNotEquals(it.key, 1);
        t.AddInt("TotalCurrency", -it.price).SetInt(it.key, 1).AddInt(it.counter, 1);
        // "Car2" gives '2' - '0' = 2. A location leaves CurrentCar as it was.
        if (it.key[0] == 'C') t.SetInt("CurrentCar", it.key[3] - '0');
        must(s.Apply(t), it.key);
        // A setting between the purchases, as the menus write them.
        s.SetInt("CameraStatus", i & 1);
    }
    // The stored level is the guard: resumed at level 2, the first pass is refused and the second
    // pays 150 and moves to 3.
    for (int level = 1; level <= kPayouts; ++level)
        must(s.Apply(StoreTransaction()
                         .RequireEquals("ParkingLevel", level)
                         .AddInt("settings_CoinsCountID", kPayout)
                         .SetInt("ParkingLevel", level + 1)),
             "payout");
    must(s.Apply(StoreTransaction()
                     .RequireAbsent("Time")
                     .AddInt("TotalCurrency", kVideo)
                     .SetString("Time", kVideoTime)),
         "video");
    return s.Flush() ? 0 : 2;
}

// Returns the number of broken rules and reports each on stderr instead of stopping at the first.
int Check(rv::SettingsStore& s, bool complete) {
    int bad = 0;
    auto fail = [&](const std::string& what) {
        std::fprintf(stderr, "store_journey: %s\n", what.c_str());
        ++bad;
    };
    if (s.status() != rv::StoreStatus::Ok || !s.movedAsidePath().empty())
        fail("the save did not open cleanly: " + s.statusMessage() + " " + s.movedAsidePath());
    // Without a seed the sums below have no starting point, so this case is settled here and
    // returns early.
    if (!s.HasKey("JourneySeed")) {
        // Killed before the seed committed: nothing else may be there.
        if (!s.All().empty()) fail("values without the seed");
        if (complete) fail("not seeded");
        return bad;
    }
    // The balance is rebuilt from what the save says happened. Killed right after Car1, it must be
    // 5000 + 500 - 300 = 5200.
    long expect = kStart;
    if (s.GetInt("ONETIMECASH") == 1) expect += kBonus;
    if (s.GetString("Time") == kVideoTime) expect += kVideo;
    else if (s.HasKey("Time")) fail("Time holds '" + s.GetString("Time") + "'");
    int cars = 0, locations = 0;
    for (const Item& it : kItems) {
        if (s.GetInt(it.key) != 1) continue;
        expect -= it.price;
        (it.key[0] == 'C' ? cars : locations) += 1;
    }
    if (s.GetInt("TotalCurrency") != expect)
        fail("balance " + std::to_string(s.GetInt("TotalCurrency")) + ", expected " + std::to_string(expect));
    if (s.GetInt("UnlockAll") != cars)
        fail("UnlockAll " + std::to_string(s.GetInt("UnlockAll")) + " for " + std::to_string(cars) + " cars");
    if (s.GetInt("UnlockLoationAll") != locations)
        fail("UnlockLoationAll does not count the locations owned");
    // The seed never writes CurrentCar, so 0 is accepted without looking up Car0.
    const int car = s.GetInt("CurrentCar");
    if (car != 0 && s.GetInt("Car" + std::to_string(car)) != 1) fail("the current car is not owned");
    // Coins must match the level exactly: 0 at level 1, 150 at 2, 300 at 3.
    const int level = s.GetInt("ParkingLevel");
    if (level < 1 || level > kPayouts + 1 || s.GetInt("settings_CoinsCountID") != kPayout * (level - 1))
        fail("parking coins " + std::to_string(s.GetInt("settings_CoinsCountID")) + " at level " +
             std::to_string(level));
    if (complete) {
        if (s.GetInt("ONETIMECASH") != 1 || s.GetString("Time") != kVideoTime || cars != 2 ||
            locations != 1 || level != kPayouts + 1)
            fail("the journey is not complete");
    }
    return bad;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: store_journey run|check DB\n");
        return 64;
    }
    rv::Log::SetQuiet(true);
    rv::SettingsStore s;
    s.Open(argv[2]);
    const std::string mode = argv[1];
    if (mode == "run") return Run(s);
    if (mode == "check") {
        // getenv gives null for an unset variable, and a std::string must not be built from null,
        // hence the test of c first.
        const char* c = std::getenv("ROADVANE_KILL_COMPLETE");
        return Check(s, c && std::string(c) == "1") ? 1 : 0;
    }
    return 64;
}
