// Two games started at once on one data folder, each doing what a player would: from one save,
// the coins of a purchase or a one-time bonus are taken or given exactly once.
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"
#include "tests/main/RunnerFixture.h"

namespace {

using SaveRace = rvtest::RunnerFixture;

TEST_F(SaveRace, TwoGamesOnOneSaveBuyOnceAndGrantTheWelcomeBonusOnce) {
    rv::Log::SetQuiet(true);
    struct Case {
        const char* what;
        std::string sets;    // the save both games find ("" a first start)
        std::string script;  // what each of them does
        int balance;         // coins in the save afterwards
        const char* owned;   // a key both tried to buy ("" none)
    };
    const std::string buyCar =
        R"([{"at":1.0,"click":"Btn_ClosePromo"},{"at":1.2,"click":"Btn_Next"},{"at":1.4,"click":"ModeCard0"},)"
        R"({"at":1.9,"click":"CarCard1"},{"at":2.6,"quit":true}])";
    const Case cases[] = {
        // 5000 coins, the second car costs 2000: exactly one game pays.
        {"the same car",
         "--set TotalCurrency=i:5000 --set ONETIMECASH=i:1 --set FirstTime=i:1 --set FirsTime=i:1", buyCar,
         3000, "Car1"},
        {"a first start", "", R"([{"at":2.0,"quit":true}])", 500, ""},
    };
    for (const Case& c : cases) {
        const auto data = dir / "data";
        std::filesystem::remove_all(data);
        if (!c.sets.empty()) {
            const std::string seed = rvtest::GameCommand() + " --headless --frames 1 --data-dir '" +
                                     data.string() + "' " + c.sets + " 2>/dev/null";
            ASSERT_EQ(std::system(seed.c_str()), 0) << c.what;
        }
        std::ofstream(dir / "script.json") << c.script;
        // Both read the save as it was before either buys (the car shows for sale in both).
        const std::string one = rvtest::GameCommand() +
                                " --headless --seed 1 --set CurrentCar=i:1 --data-dir '" + data.string() +
                                "' --script '" + (dir / "script.json").string() + "' 2>/dev/null";
        const std::string both = "(" + one + ") & (" + one + ") & wait";
        ASSERT_EQ(std::system(both.c_str()), 0) << c.what;
        rv::SettingsStore save;
        ASSERT_TRUE(save.Open((data / "settings.db").string())) << c.what;
        EXPECT_EQ(save.GetInt("TotalCurrency"), c.balance) << c.what;
        if (*c.owned) {
            EXPECT_EQ(save.GetInt(c.owned), 1) << c.what;
            EXPECT_EQ(save.GetInt("UnlockAll"), 1) << c.what << ": counted once";
        } else {
            EXPECT_EQ(save.GetInt("ONETIMECASH"), 1) << c.what;
        }
    }
}

}  // namespace
