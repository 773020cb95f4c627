// Typed reads and writes of the game's settings keys (GameKeys.h). Flags follow the saves'
// rule: only the value 1 counts as set. Every game file goes through here rather than
// spelling keys or defaults itself.
#pragma once
#include <string>

#include "game/core/GameMode.h"

namespace game {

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
    static bool IsSet(const char* key);             // stored value == 1
    static void SetFlag(const char* key, bool on);  // 1 or 0
    // Erases every key (the developer erase only).
    static void DeleteAll();

    // The run's choices.
    // The stored "GameMode" (game_mode::kFirst..kLast); any other value is logged (once per
    // value) and read as 0, one-way traffic.
    static constexpr int kLastGameMode = game_mode::kLast;
    static game::GameMode GameMode();
    static bool VrMode();         // "VrMode" == 1
    static int ControllerType();  // 0 arrows, 1 wheel, 2 tilt (stored value, unclamped)
    static int CameraStatus();    // 0 cockpit, 1 chase
    static void SetCameraStatus(int status);
    // Index into the player cars: a stored value out of 0..count-1 reads as the nearest
    // valid one (logged once per value).
    static int CurrentCar();
    // A stored index read against a list of `count` entries: out of range reads as the
    // nearest valid index, with one log line per key and value.
    static int NearestIndex(const char* key, int count);
    static bool PlayerVolumeMuted();  // "PlayerVolume" == 1
    static bool SoundsOff();          // "Sounds" == 1
    // What the pause panel's sound switch and the HUD's mute button both show: the game is
    // heard ("Sounds" 0, effects on) and not muted in the run ("PlayerVolume" 0).
    static bool SoundAudible();
    static bool MusicOff();    // "BG" == 1
    static bool RateUsDone();  // "RateUsDone" == 1

    // Coins.
    static int TotalCurrency();
    // Adds `coins` (may be negative) to the balance, saturating at the int range; returns
    // the new balance.
    static int AddCurrency(int coins);
    static int BestScore();

    // Counters.
    static void CountHighwayPlay();  // "TotalHighwayPlays" + 1
    static int ScreenshotNumber();   // "number", the next screenshot's counter
    static void SetScreenshotNumber(int n);
    // The camera of a first phone run is the chase camera; says whether this was the first.
    static bool ChooseFirstRunCamera();
};

}  // namespace game
