// The parking payout on a save that another game writes too: added to what is stored, never
// set from this run's copy, and paid once per level.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "kits/parking/ParkingSettings.h"

using rv::parking::ParkingSettings;

TEST(ParkingSettings, APayoutAddsToWhatAnotherGameSavedAndALevelIsPaidOnce) {
    rv::Log::SetQuiet(true);
    const auto dir = std::filesystem::temp_directory_path() / "rv-parking-payout";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string db = (dir / "settings.db").string();
    ASSERT_TRUE(rv::Settings::Store().Open(db));
    ParkingSettings::SetCoinsCountID(100);
    ParkingSettings::SetCurrentLevelID(4);
    {
        // Another game on the same save is paid 25 meanwhile: this run's copy still says 100.
        rv::SettingsStore other;
        ASSERT_TRUE(other.Open(db));
        other.AddInt(ParkingSettings::Key("CoinsCountID"), 25);
    }
    EXPECT_EQ(ParkingSettings::PayAndAdvance(4, 14, 5), rv::StoreResult::Applied);
    EXPECT_EQ(ParkingSettings::CoinsCountID(), 139);
    EXPECT_EQ(ParkingSettings::CurrentLevelID(), 5);
    EXPECT_EQ(ParkingSettings::ActualLevelID(), 5);
    // The same level's win again (a second game that played it too): nothing more.
    EXPECT_EQ(ParkingSettings::PayAndAdvance(4, 14, 5), rv::StoreResult::Refused);
    rv::SettingsStore file;
    ASSERT_TRUE(file.Open(db));
    EXPECT_EQ(file.GetInt(ParkingSettings::Key("CoinsCountID")), 139);
    EXPECT_EQ(file.GetInt(ParkingSettings::Key("CurrentLevelID")), 5);
    file.Close();
    rv::Settings::Store().Close();
    ASSERT_TRUE(rv::Settings::Store().Open(""));
    std::filesystem::remove_all(dir);
}
