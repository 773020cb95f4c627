// Typed access to the game's keys over the engine's settings store.
#include "game/core/GamePrefs.h"

#include <algorithm>
#include <climits>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "game/catalog/PlayerCars.h"
#include "game/core/GameKeys.h"

namespace game {

int GamePrefs::GetInt(const char* key, int def) { return rv::Settings::GetInt(key, def); }
float GamePrefs::GetFloat(const char* key, float def) { return rv::Settings::GetFloat(key, def); }
std::string GamePrefs::GetString(const char* key, const std::string& def) {
    return rv::Settings::GetString(key, def);
}
void GamePrefs::SetInt(const char* key, int value) { rv::Settings::SetInt(key, value); }
void GamePrefs::SetFloat(const char* key, float value) { rv::Settings::SetFloat(key, value); }
void GamePrefs::SetString(const char* key, const std::string& value) { rv::Settings::SetString(key, value); }
bool GamePrefs::HasKey(const char* key) { return rv::Settings::HasKey(key); }
// Any value other than 1 counts as "not set", as every reader of the saves compares with 1.
bool GamePrefs::IsSet(const char* key) { return GetInt(key) == 1; }
void GamePrefs::SetFlag(const char* key, bool on) { SetInt(key, on ? 1 : 0); }
void GamePrefs::DeleteAll() { rv::Settings::DeleteAll(); }

game::GameMode GamePrefs::GameMode() {
    const int mode = GetInt(GameKeys::GameMode);
    if (game_mode::IsValid(mode)) return static_cast<game::GameMode>(mode);
    // Said once per value, not once per reader per frame.
    static int reported = INT_MIN;
    if (reported != mode) {
        reported = mode;
        rv::Log::Warn("GameMode {} is not a mode (0..{}); playing one-way traffic (0)", mode, kLastGameMode);
    }
    return game::GameMode::OneWay;
}
bool GamePrefs::VrMode() { return IsSet(GameKeys::VrMode); }
int GamePrefs::ControllerType() { return GetInt(GameKeys::ControllerType); }
int GamePrefs::CameraStatus() { return GetInt(GameKeys::CameraStatus); }
void GamePrefs::SetCameraStatus(int status) { SetInt(GameKeys::CameraStatus, status); }
int GamePrefs::CurrentCar() { return NearestIndex(GameKeys::CurrentCar, PlayerCars::Count()); }

int GamePrefs::NearestIndex(const char* key, int count) {
    const int stored = GetInt(key);
    const int nearest = std::clamp(stored, 0, std::max(0, count - 1));
    if (nearest != stored) {
        // Said once per key and value, not once per reader per frame.
        static std::map<std::string, int> reported;
        auto [it, fresh] = reported.try_emplace(key, stored);
        if (fresh || it->second != stored) {
            it->second = stored;
            rv::Log::Warn("\"{}\" = {} is not one of 0..{}; reading it as {}", key, stored, count - 1,
                          nearest);
        }
    }
    return nearest;
}
bool GamePrefs::PlayerVolumeMuted() { return IsSet(GameKeys::PlayerVolume); }
bool GamePrefs::SoundsOff() { return IsSet(GameKeys::Sounds); }
bool GamePrefs::SoundAudible() { return !SoundsOff() && !PlayerVolumeMuted(); }
bool GamePrefs::MusicOff() { return IsSet(GameKeys::BG); }
bool GamePrefs::RateUsDone() { return IsSet(GameKeys::RateUsDone); }

int GamePrefs::TotalCurrency() { return GetInt(GameKeys::TotalCurrency); }

int GamePrefs::AddCurrency(int coins) {
    // Added inside the store, not onto the balance read at start, so a second game on the
    // same data folder cannot overwrite this credit (or this one its). The store saturates
    // rather than wraps: a wrapped balance would turn a rich player into a debtor.
    return rv::Settings::AddInt(GameKeys::TotalCurrency, coins);
}

int GamePrefs::BestScore() { return GetInt(GameKeys::BestScore); }

void GamePrefs::CountHighwayPlay() {
    SetInt(GameKeys::TotalHighwayPlays, GetInt(GameKeys::TotalHighwayPlays) + 1);
}
int GamePrefs::ScreenshotNumber() { return GetInt(GameKeys::number, GameKeys::numberDefault); }
void GamePrefs::SetScreenshotNumber(int n) { SetInt(GameKeys::number, n); }

bool GamePrefs::ChooseFirstRunCamera() {
    if (HasKey(GameKeys::firstTimeThirdPerson)) return false;
    SetInt(GameKeys::firstTimeThirdPerson, 1);
    SetCameraStatus(1);
    return true;
}

}  // namespace game
