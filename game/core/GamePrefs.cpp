// Typed access to the game's keys over the engine's settings store.
#include "game/core/GamePrefs.h"

#include <climits>

#include "engine/core/Settings.h"
#include "game/core/GameKeys.h"

int GamePrefs::GetInt(const char* key, int def) { return rv::Settings::GetInt(key, def); }
float GamePrefs::GetFloat(const char* key, float def) { return rv::Settings::GetFloat(key, def); }
std::string GamePrefs::GetString(const char* key, const std::string& def) { return rv::Settings::GetString(key, def); }
void GamePrefs::SetInt(const char* key, int value) { rv::Settings::SetInt(key, value); }
void GamePrefs::SetFloat(const char* key, float value) { rv::Settings::SetFloat(key, value); }
void GamePrefs::SetString(const char* key, const std::string& value) { rv::Settings::SetString(key, value); }
bool GamePrefs::HasKey(const char* key) { return rv::Settings::HasKey(key); }
// Any value other than 1 counts as "not set", as every reader of the saves compares with 1.
bool GamePrefs::IsSet(const char* key) { return GetInt(key) == 1; }
void GamePrefs::SetFlag(const char* key, bool on) { SetInt(key, on ? 1 : 0); }

int GamePrefs::GameMode() { return GetInt(GameKeys::GameMode); }
bool GamePrefs::VrMode() { return IsSet(GameKeys::VrMode); }
int GamePrefs::ControllerType() { return GetInt(GameKeys::ControllerType); }
int GamePrefs::CameraStatus() { return GetInt(GameKeys::CameraStatus); }
bool GamePrefs::SoundsOff() { return IsSet(GameKeys::Sounds); }
bool GamePrefs::MusicOff() { return IsSet(GameKeys::BG); }
bool GamePrefs::RateUsDone() { return IsSet(GameKeys::RateUsDone); }

int GamePrefs::TotalCurrency() { return GetInt(GameKeys::TotalCurrency); }

int GamePrefs::AddCurrency(int coins) {
    // Saturate rather than wrap: a wrapped balance would turn a rich player into a debtor.
    const long long sum = static_cast<long long>(TotalCurrency()) + coins;
    const int next = sum > INT_MAX ? INT_MAX : (sum < INT_MIN ? INT_MIN : static_cast<int>(sum));
    SetInt(GameKeys::TotalCurrency, next);
    return next;
}

int GamePrefs::BestScore() { return GetInt(GameKeys::BestScore); }
