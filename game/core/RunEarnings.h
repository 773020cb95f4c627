// The run's earnings and the rule that they reach the coin balance exactly once per run end.
// A run begins when a driving scene starts (or is retried); the first credit of that run
// adds the coins to "TotalCurrency", any later one is refused with a log line. The double-
// coins reward is a separate, deliberate second credit (CreditBonus).
#pragma once

namespace game {

class RunEarnings {
public:
    static void BeginRun();             // a new run: nothing credited yet
    static bool Credit(int coins);      // adds once per run; false when already credited
    static bool credited();             // this run's earnings are in the balance
    static int CreditBonus(int coins);  // an extra credit (double-coins reward); new balance
};

}  // namespace game
