// The typed reads that replace loose settings reads.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/EventLog.h"
#include "engine/core/Log.h"
#include "game/core/GameKeys.h"
#include "game/core/GamePrefs.h"

using namespace game;

TEST(GamePrefs, GameModeReadsTheStoredCardAndAnyOtherValueAsOneWay) {
    rv::Log::SetQuiet(true);
    rv::Engine engine(rv::EngineOptions{.memorySettings = true});
    struct Row {
        int stored;
        GameMode read;
    };
    // 7 is the first number past the last mode and -1 the first below, so both edges of the
    // fallback are covered.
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
    // The first call picks camera 1 and reports true. After the status is set back to 0 the second
    // call changes nothing, so the choice depends on having been made before, not on the status
    // being 0.
    EXPECT_TRUE(GamePrefs::ChooseFirstRunCamera());
    EXPECT_EQ(GamePrefs::CameraStatus(), 1);
    GamePrefs::SetCameraStatus(0);
    EXPECT_FALSE(GamePrefs::ChooseFirstRunCamera());  // the player's later choice stands
    EXPECT_EQ(GamePrefs::CameraStatus(), 0);

    GamePrefs::CountHighwayPlay();
    GamePrefs::CountHighwayPlay();
    EXPECT_EQ(GamePrefs::GetInt(GameKeys::TotalHighwayPlays), 2);
    // Read before any number is stored, so this is the default.
    EXPECT_EQ(GamePrefs::ScreenshotNumber(), GameKeys::numberDefault);
    GamePrefs::SetScreenshotNumber(3);
    EXPECT_EQ(GamePrefs::ScreenshotNumber(), 3);
    EXPECT_FALSE(GamePrefs::PlayerVolumeMuted());
    GamePrefs::SetInt(GameKeys::PlayerVolume, 1);
    EXPECT_TRUE(GamePrefs::PlayerVolumeMuted());
}

TEST(GamePrefs, GameModeOutsideTheModesIsLoggedOnceAndReadAsOneWay) {
    rv::Log::SetQuiet(true);
    rv::Engine engine(rv::EngineOptions{.memorySettings = true});
    struct Case {
        int stored, read;
    };
    for (const Case c :
         {Case{0, 0}, Case{1, 1}, Case{4, 4}, Case{5, 5}, Case{6, 6}, Case{99, 0}, Case{-1, 0}}) {
        // Emptied for each case, so a message left by 99 cannot be counted for -1.
        rv::EventLog::Clear();
        GamePrefs::SetInt(GameKeys::GameMode, c.stored);
        // Read twice on purpose: the second read must give the same mode without logging the bad
        // value again.
        EXPECT_EQ(game_mode::ToInt(GamePrefs::GameMode()), c.read) << c.stored;
        EXPECT_EQ(game_mode::ToInt(GamePrefs::GameMode()), c.read) << c.stored;
        // A message is expected only where the read differs from the stored value: 99 read as 0
        // logs, 4 read as 4 does not.
        EXPECT_EQ(rv::EventLog::Contains("log", "is not a mode") ? 1 : 0, c.read == c.stored ? 0 : 1)
            << c.stored;
        int lines = 0;
        // The comparison adds 1 for each matching entry, so this counts messages where Contains
        // above only shows that one exists.
        for (const auto& e : rv::EventLog::All()) lines += e.text.find("is not a mode") != std::string::npos;
        EXPECT_LE(lines, 1) << "said once, not per read";
    }
}
