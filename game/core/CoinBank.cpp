#include "game/core/CoinBank.h"

#include "game/core/GameKeys.h"
#include "game/core/GamePrefs.h"

namespace game {

int CoinBank::Balance() { return GamePrefs::GetInt(GameKeys::TotalCurrency, 0); }

// Added inside the store (one read-modify-write under the database's lock), so a second
// game on the same data folder adds up instead of overwriting; saturates at the int range.
int CoinBank::Add(int delta) { return GamePrefs::AddCurrency(delta); }

}  // namespace game
