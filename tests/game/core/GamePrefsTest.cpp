// The typed reads that replace loose settings reads.
#include "game/core/GamePrefs.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/GameKeys.h"

TEST(GamePrefs, GameModeReadsTheStoredCardAndAnyOtherValueAsOneWay) {
    rv::Log::SetQuiet(true);
    rv::Engine engine(rv::EngineOptions{.memorySettings = true});
    struct Row {
        int stored;
        GameMode read;
    };
    const Row rows[] = {{0, GameMode::OneWay},  {1, GameMode::TwoWay},     {4, GameMode::Shield},
                        {5, GameMode::Zombie},  {6, GameMode::ParkingJam}, {7, GameMode::OneWay},
                        {-1, GameMode::OneWay}, {7, GameMode::OneWay},     {99, GameMode::OneWay}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.stored);
        GamePrefs::SetInt(GameKeys::GameMode, r.stored);
        EXPECT_EQ(GamePrefs::GameMode(), r.read);
        EXPECT_EQ(GamePrefs::GetInt(GameKeys::GameMode), r.stored);  // the save is left as it was
    }
}

TEST(GamePrefs, FirstRunCameraIsChosenOnceAndCountersCount) {
    rv::Log::SetQuiet(true);
    rv::Engine engine(rv::EngineOptions{.memorySettings = true});
    GamePrefs::SetCameraStatus(0);
    EXPECT_TRUE(GamePrefs::ChooseFirstRunCamera());
    EXPECT_EQ(GamePrefs::CameraStatus(), 1);
    GamePrefs::SetCameraStatus(0);
    EXPECT_FALSE(GamePrefs::ChooseFirstRunCamera());  // the player's later choice stands
    EXPECT_EQ(GamePrefs::CameraStatus(), 0);

    GamePrefs::CountHighwayPlay();
    GamePrefs::CountHighwayPlay();
    EXPECT_EQ(GamePrefs::GetInt(GameKeys::TotalHighwayPlays), 2);
    EXPECT_EQ(GamePrefs::ScreenshotNumber(), GameKeys::numberDefault);
    GamePrefs::SetScreenshotNumber(3);
    EXPECT_EQ(GamePrefs::ScreenshotNumber(), 3);
    EXPECT_FALSE(GamePrefs::PlayerVolumeMuted());
    GamePrefs::SetInt(GameKeys::PlayerVolume, 1);
    EXPECT_TRUE(GamePrefs::PlayerVolumeMuted());
}
