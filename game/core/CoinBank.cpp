#include "game/core/CoinBank.h"

#include <climits>

#include "game/core/GameKeys.h"
#include "game/core/GamePrefs.h"

int CoinBank::Balance() { return GamePrefs::GetInt(GameKeys::TotalCurrency, 0); }

int CoinBank::Add(int delta) {
    const long long sum = static_cast<long long>(Balance()) + delta;
    const int next = sum > INT_MAX ? INT_MAX : (sum < INT_MIN ? INT_MIN : static_cast<int>(sum));
    GamePrefs::SetInt(GameKeys::TotalCurrency, next);
    return next;
}
