// Typed reads and writes of the game's settings keys (GameKeys.h). Flags follow the saves'
// rule: only the value 1 counts as set. Every game file goes through here rather than
// spelling keys or defaults itself.
#pragma once
#include <string>

class GamePrefs {
public:
    // Plain access.
    static int GetInt(const char* key, int def = 0);
    static float GetFloat(const char* key, float def = 0.0f);
    static std::string GetString(const char* key, const std::string& def = "");
    static void SetInt(const char* key, int value);
    static void SetFloat(const char* key, float value);
    static void SetString(const char* key, const std::string& value);
    static bool HasKey(const char* key);
    static bool IsSet(const char* key);  // stored value == 1
    static void SetFlag(const char* key, bool on);  // 1 or 0

    // The run's choices.
    // The stored "GameMode", 0..kLastGameMode (0 one-way, 1 two-way, 2 and 3 further one-way
    // modes, 4 shield, 5 the zombie card, 6 the parking-puzzle card); any other value is
    // logged and read as 0.
    static constexpr int kLastGameMode = 6;
    static int GameMode();
    static bool VrMode();              // "VrMode" == 1
    static int ControllerType();       // 0 arrows, 1 wheel, 2 tilt (stored value, unclamped)
    static int CameraStatus();         // 0 cockpit, 1 chase
    static bool SoundsOff();           // "Sounds" == 1
    static bool MusicOff();            // "BG" == 1
    static bool RateUsDone();          // "RateUsDone" == 1

    // Coins.
    static int TotalCurrency();
    // Adds `coins` (may be negative) to the balance, saturating at the int range; returns
    // the new balance.
    static int AddCurrency(int coins);
    static int BestScore();
};
