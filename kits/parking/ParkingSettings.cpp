// The parking kit's settings in the game's settings store.
#include "kits/parking/ParkingSettings.h"

#include "engine/core/Settings.h"

namespace rv::parking {

// Reads and writes the parking progress and coins in the settings store under prefixed keys. The
// getters and setters handle one value each, while PayAndAdvance changes all three together.
int ParkingSettings::CurrentLevelID() { return Settings::GetInt(Key("CurrentLevelID")); }
void ParkingSettings::SetCurrentLevelID(int v) { Settings::SetInt(Key("CurrentLevelID"), v); }
int ParkingSettings::ActualLevelID() { return Settings::GetInt(Key("ActualLevelID")); }
void ParkingSettings::SetActualLevelID(int v) { Settings::SetInt(Key("ActualLevelID"), v); }
int ParkingSettings::CoinsCountID() { return Settings::GetInt(Key("CoinsCountID")); }
void ParkingSettings::SetCoinsCountID(int v) { Settings::SetInt(Key("CoinsCountID"), v); }

// With paidLevel 4 and 50 coins, a stored level of 4 becomes 5 and the balance grows by 50.
// Repeating the call finds 5 and is refused.
StoreResult ParkingSettings::PayAndAdvance(int paidLevel, int coins, int nextActual) {
    return Settings::Apply(StoreTransaction()
                               .RequireEquals(Key("CurrentLevelID"), paidLevel)
                               .AddInt(Key("CoinsCountID"), coins)
                               .SetInt(Key("CurrentLevelID"), paidLevel + 1)
                               .SetInt(Key("ActualLevelID"), nextActual));
}

}  // namespace rv::parking
