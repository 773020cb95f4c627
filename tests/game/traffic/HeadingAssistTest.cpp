/*
 * Checks how the heading assist reads its settings and how it turns a heading angle into a
 * corrective turn rate. Parse works on JSON text and reports through its return value and an error
 * string, leaving the caller's struct alone on failure. LoadFile takes a path, logs what went
 * wrong and falls back to the built-in values. TurnBackRate then works from the values held by one
 * instance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <glm/glm.hpp>

#include "engine/core/EventLog.h"
#include "game/traffic/HeadingAssist.h"
#include "tests/game/traffic/TrafficFixture.h"

using namespace game;

namespace {
class HeadingAssistTest : public traffictest::TrafficFixture {};
}  // namespace

TEST_F(HeadingAssistTest, TheGameFileLoadsWithItsValues) {
    const HeadingAssist a =
        HeadingAssist::LoadFile(std::string(ROADVANE_SOURCE_DIR) + "/assets/highway/HeadingAssist.json");
    EXPECT_TRUE(a.enabled);
    EXPECT_FLOAT_EQ(a.settleSeconds, 0.5f);
    EXPECT_FLOAT_EQ(a.releaseDeadZone, 0.1f);
    EXPECT_FLOAT_EQ(a.maxTurnRateDeg, 180.0f);
    EXPECT_FLOAT_EQ(a.minSpeedKmh, 20.0f);
}

TEST_F(HeadingAssistTest, BadValuesRejectTheWholeFile) {
    const char* bad[] = {
        "not json",
        "[1]",
        R"({"enabled": 1})",
        R"({"settleSeconds": 0})",
        R"({"settleSeconds": "fast"})",
        R"({"releaseDeadZone": 0.9})",
        R"({"maxTurnRateDeg": 5000})",
        R"({"minSpeedKmh": -1})",
        R"({"enabled": false, "settleSeconds": 3})",
    };
    // The last entry opens with a valid key, so it also covers a file that goes wrong halfway.
    for (const char* text : bad) {
        HeadingAssist a;
        // 1.25 differs from the built-in 0.5, so the check below can tell an untouched struct from
        // one reset to its defaults.
        a.settleSeconds = 1.25f;
        std::string error;
        EXPECT_FALSE(HeadingAssist::Parse(text, a, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_FLOAT_EQ(a.settleSeconds, 1.25f) << "untouched on failure: " << text;
    }
    HeadingAssist a;
    std::string error;
    ASSERT_TRUE(HeadingAssist::Parse(R"({"enabled": false, "settleSeconds": 0.8})", a, error)) << error;
    EXPECT_FALSE(a.enabled);
    EXPECT_FLOAT_EQ(a.settleSeconds, 0.8f);
    EXPECT_FLOAT_EQ(a.maxTurnRateDeg, 180.0f);  // unnamed keys keep their built-in values
}

TEST_F(HeadingAssistTest, MissingOrBrokenFilesAreLoggedAndGiveTheBuiltInValues) {
    // Cleared first, so the Contains checks can only match lines logged during this test.
    rv::EventLog::Clear();
    EXPECT_TRUE(HeadingAssist::LoadFile(testing::TempDir() + "/no_such_assist.json").enabled);
    EXPECT_TRUE(rv::EventLog::Contains("log", "HeadingAssist: cannot read"));
    const std::string path = testing::TempDir() + "/bad_assist.json";
    // The stream is a temporary: it is flushed and closed at the end of this statement, before
    // LoadFile opens the path.
    std::ofstream(path) << R"({"enabled": false, "settleSeconds": 9})";
    const HeadingAssist a = HeadingAssist::LoadFile(path);
    // The file asks for false, which is valid by itself; true shows that the bad settleSeconds
    // discards the whole file.
    EXPECT_TRUE(a.enabled);
    EXPECT_FLOAT_EQ(a.settleSeconds, 0.5f);
    EXPECT_TRUE(rv::EventLog::Contains("log", "settleSeconds is not a number in 0.1..2"));
}

TEST_F(HeadingAssistTest, ANumberPastTheFloatRangeIsRefused) {
    HeadingAssist a;
    std::string error;
    // 1e300 fits a double but is far above the largest float, about 3.4e38.
    EXPECT_FALSE(HeadingAssist::Parse(R"({"maxTurnRateDeg": 1e300})", a, error));
    EXPECT_EQ(error, "maxTurnRateDeg is not a number in 10..720");
}

TEST_F(HeadingAssistTest, TurnBackRateOpposesTheHeadingAndIsCapped) {
    HeadingAssist a;  // settles in 0.5 s: a time constant of 0.1 s, at most 180 degrees/s
    EXPECT_FLOAT_EQ(a.TurnBackRate(0.0f), 0.0f);
    // 5 degrees over the 0.1 s time constant gives 50 degrees/s, signed against the heading.
    EXPECT_NEAR(a.TurnBackRate(glm::radians(5.0f)), -glm::radians(50.0f), 1e-5f);
    EXPECT_NEAR(a.TurnBackRate(glm::radians(-5.0f)), glm::radians(50.0f), 1e-5f);
    // 40 / 0.1 would be 400 degrees/s, so the cap of 180 applies and the sign stays.
    EXPECT_NEAR(a.TurnBackRate(glm::radians(40.0f)), -glm::radians(180.0f), 1e-5f);
}
