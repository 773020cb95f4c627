// The parking kit's saved settings: whole numbers under "settings_" plus the key name.
#pragma once
#include <string>

#include "engine/core/StoreTransaction.h"

namespace rv::parking {

class ParkingSettings {
public:
    static constexpr const char* kPrefix = "settings_";
    // The level number the player has reached (0-based; grows past the database's size).
    static int CurrentLevelID();
    static void SetCurrentLevelID(int v);
    // The database index of the level being played.
    static int ActualLevelID();
    static void SetActualLevelID(int v);
    // Coins earned in the parking mode: the parking puzzle keeps its own balance here,
    // apart from the game's coin balance, and nothing spends it.
    static int CoinsCountID();
    static void SetCoinsCountID(int v);
    // A won level's payout and the step to the next level in one transaction: `coins` added
    // to CoinsCountID (added, so two games on one save add up), CurrentLevelID = paidLevel + 1
    // and ActualLevelID = nextActual, only while the stored CurrentLevelID is still
    // `paidLevel` (a level is never paid twice). Refused: nothing changed, the view re-read.
    static StoreResult PayAndAdvance(int paidLevel, int coins, int nextActual);
    static std::string Key(const char* name) { return std::string(kPrefix) + name; }
};

}  // namespace rv::parking
