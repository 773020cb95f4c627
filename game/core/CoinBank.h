// The menus' door to the coin balance ("TotalCurrency"): the menu's coin counter
// (TotalCurrency: first-start grant, bonus pop-ups, developer coins), the garage's and the
// locations' purchases and the free-coins reward each change it with a single Add(delta).
// It is not the only writer. Every change of the balance goes through GamePrefs::AddCurrency,
// which adds inside the store (Add below is a call of it); the driving scenes call it
// through RunEarnings (a run's coins once per run end, the double-coins bonus), and erasing
// the whole store (GamePrefs::DeleteAll, developer keys) clears the balance. The parking
// puzzle keeps a balance of its own ("settings_CoinsCountID", kits/parking) that never
// reaches this one.
#pragma once

namespace game {

class CoinBank {
public:
    static int Balance();  // the stored balance, 0 when absent
    // Adds `delta` (negative spends), saturating at the int range rather than wrapping;
    // returns the new balance. Never refuses and never clamps at 0: callers check prices.
    static int Add(int delta);
};

}  // namespace game
