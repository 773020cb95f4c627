// The one place the menus change the coin balance ("TotalCurrency"). Every change is a
// single Add(delta), so the read-and-write below can become one atomic add in the store
// without touching its callers.
#pragma once

class CoinBank {
public:
    static int Balance();  // the stored balance, 0 when absent
    // Adds `delta` (negative spends), saturating at the int range rather than wrapping;
    // returns the new balance. Never refuses and never clamps at 0: callers check prices.
    static int Add(int delta);
};
