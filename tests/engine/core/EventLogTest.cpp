/*
 * Checks that lines logged while recording is off are not stored, and that switching it on
 * captures what is logged from then on.
 */
#include <gtest/gtest.h>

#include "engine/core/EventLog.h"
#include "engine/core/Log.h"

namespace {

TEST(EventLog, KeepsNothingWhileRecordingIsOff) {
    rv::Log::SetQuiet(true);
    rv::EventLog::Clear();
    rv::EventLog::SetRecording(false);
    for (int i = 0; i < 1000; ++i) rv::Log::Info("line {}", i);
    EXPECT_TRUE(rv::EventLog::All().empty());
    rv::EventLog::SetRecording(true);
    rv::Log::Info("kept");
    EXPECT_EQ(rv::EventLog::Count("log", "kept"), 1);
    rv::EventLog::Clear();
}

}  // namespace
