#include "game/core/GamePrefs.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/EventLog.h"
#include "engine/core/Log.h"
#include "game/core/GameKeys.h"

namespace {

TEST(GamePrefs, GameModeOutsideTheModesIsLoggedOnceAndReadAsOneWay) {
    rv::Log::SetQuiet(true);
    rv::Engine engine(rv::EngineOptions{.memorySettings = true});
    struct Case {
        int stored, read;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{4, 4}, Case{5, 5}, Case{6, 6}, Case{99, 0}, Case{-1, 0}}) {
        rv::EventLog::Clear();
        GamePrefs::SetInt(GameKeys::GameMode, c.stored);
        EXPECT_EQ(GamePrefs::GameMode(), c.read) << c.stored;
        EXPECT_EQ(GamePrefs::GameMode(), c.read) << c.stored;
        EXPECT_EQ(rv::EventLog::Contains("log", "is not a mode") ? 1 : 0, c.read == c.stored ? 0 : 1) << c.stored;
        int lines = 0;
        for (const auto& e : rv::EventLog::All()) lines += e.text.find("is not a mode") != std::string::npos;
        EXPECT_LE(lines, 1) << "said once, not per read";
    }
}

}  // namespace
