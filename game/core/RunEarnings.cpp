// The once-per-run credit of a run's coins.
#include "game/core/RunEarnings.h"

#include "engine/core/Log.h"
#include "game/core/GamePrefs.h"

namespace game {

namespace {
// One flag serves the whole program, so a new run must call BeginRun before its coins can be
// credited.
bool creditedThisRun = false;
}

void RunEarnings::BeginRun() { creditedThisRun = false; }

bool RunEarnings::Credit(int coins) {
    if (creditedThisRun) {
        rv::Log::Warn("Run earnings already credited; {} coins not added again", coins);
        return false;
    }
    // Even a credit of 0 uses up the run: Credit(0), then Credit(50), adds nothing.
    creditedThisRun = true;
    GamePrefs::AddCurrency(coins);
    return true;
}

bool RunEarnings::credited() { return creditedThisRun; }

int RunEarnings::CreditBonus(int coins) { return GamePrefs::AddCurrency(coins); }

}  // namespace game
