#include "game/core/CoinBank.h"

#include <climits>

#include "engine/core/Settings.h"
#include "game/core/GameKeys.h"

int CoinBank::Balance() { return rv::Settings::GetInt(GameKeys::TotalCurrency, 0); }

int CoinBank::Add(int delta) {
    const long long sum = static_cast<long long>(Balance()) + delta;
    const int next = sum > INT_MAX ? INT_MAX : (sum < INT_MIN ? INT_MIN : static_cast<int>(sum));
    rv::Settings::SetInt(GameKeys::TotalCurrency, next);
    return next;
}
