/*
 * Checks how the highway properties and the traffic tuning are read from JSON, and what callers
 * get when the text is bad. Parse reports failure through its result and an error string, while
 * LoadFile turns a missing or rejected file into the built-in values. The last test looks at the
 * prepared properties, where layer names and clip names have become usable layers and clips.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Layers.h"
#include "game/traffic/HWY_Properties.h"
#include "game/traffic/TrafficTuning.h"
#include "tests/game/traffic/TrafficFixture.h"

using namespace game;

namespace {
class HWY_PropertiesTest : public traffictest::TrafficFixture {};
}  // namespace

TEST_F(HWY_PropertiesTest, TheGameFileLoadsWithItsValues) {
    const HWY_Properties p =
        HWY_Properties::LoadFile(std::string(ROADVANE_SOURCE_DIR) + "/assets/highway/HWY_Properties.json");
    EXPECT_FLOAT_EQ(p.timeScale, 1.0f);
    EXPECT_FLOAT_EQ(p.minimumSpeedForOverSpeed, 60.0f);
    EXPECT_EQ(p.trafficCarsLayer, "TrafficCar");
    EXPECT_EQ(p.nearMissAudioClipName, "NearMiss");
    const TrafficTuning t =
        TrafficTuning::LoadFile(std::string(ROADVANE_SOURCE_DIR) + "/assets/highway/TrafficTuning.json");
    EXPECT_FALSE(t.oneWay.empty());
    EXPECT_FALSE(t.twoWayOncoming.empty());
}

TEST_F(HWY_PropertiesTest, BadValuesRejectTheWholeFile) {
    // Covers a root that is not an object, wrong types, a zero or negative number, an empty name,
    // a layer above 31 and text that is not JSON.
    const char* bad[] = {
        "[1, 2]",
        R"({"timeScale": "fast"})",
        R"({"timeScale": 0})",
        R"({"minimumSpeedForOverSpeed": -5})",
        R"({"trafficCarsLayer": ""})",
        R"({"earnedCoin": 3})",
        R"({"layers": {"TrafficCar": 40}})",
        "not json",
    };
    for (const char* text : bad) {
        HWY_Properties p;
        // 2.5 is a valid scale but not the default of 1, so both a partial write and a reset to
        // defaults would be noticed.
        p.timeScale = 2.5f;
        std::string error;
        EXPECT_FALSE(HWY_Properties::Parse(text, p, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_FLOAT_EQ(p.timeScale, 2.5f) << "untouched on failure: " << text;
    }
}

TEST_F(HWY_PropertiesTest, DocumentedBoundaryValuesAreAccepted) {
    HWY_Properties p;
    std::string error;
    EXPECT_TRUE(HWY_Properties::Parse(R"({"timeScale": 0.05, "minimumSpeedForOverSpeed": 400})", p, error))
        << error;
    EXPECT_TRUE(HWY_Properties::Parse(R"({"timeScale": 4.0, "layers": {"TrafficCar": 31}})", p, error))
        << error;
    // The number is 2^32 + 8, so cutting it to 32 bits would give the valid layer 8; the range has
    // to be checked before narrowing.
    EXPECT_FALSE(
        HWY_Properties::Parse(R"({"layers": {"TrafficCar": 4294967304}})", p, error));  // not wrapped to 8
    TrafficTuning t;
    EXPECT_TRUE(TrafficTuning::Parse(
        R"({"oneWay": [{"body": "Bus", "count": 40, "speed": 60}], "paints": [[0.1, 1, 0]]})", t, error))
        << error;
    // Likewise 2^32 + 1, which would shrink to a harmless-looking count of 1.
    EXPECT_FALSE(TrafficTuning::Parse(R"({"oneWay": [{"body": "Bus", "count": 4294967297}]})", t, error));
}

TEST_F(HWY_PropertiesTest, MissingOrBrokenFilesGiveTheBuiltInValues) {
    EXPECT_FLOAT_EQ(
        HWY_Properties::LoadFile(testing::TempDir() + "/no_such_hwy.json").minimumSpeedForOverSpeed, 60.0f);
    const std::string path = testing::TempDir() + "/bad_hwy.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // LoadFile opens it. A scale of 9 exceeds the accepted 4.0, so the file is rejected.
    std::ofstream(path) << R"({"timeScale": 9})";
    EXPECT_FLOAT_EQ(HWY_Properties::LoadFile(path).timeScale, 1.0f);
    TrafficTuning t;
    std::string error;
    EXPECT_FALSE(TrafficTuning::Parse(R"({"oneWay": [{"body": "Tank"}]})", t, error));
    EXPECT_FALSE(TrafficTuning::Parse(R"({"roadPieces": 1})", t, error));
    EXPECT_TRUE(TrafficTuning::Parse(R"({"oneWay": [{"body": "Bus", "count": 2, "speed": 8}]})", t, error));
    // Stops the test here if the list is not exactly one long, since the next lines index into it.
    ASSERT_EQ(t.oneWay.size(), 1u);
    EXPECT_EQ(t.oneWay[0].body, content::TrafficBody::Bus);
    EXPECT_EQ(t.oneWay[0].count, 2);
}

TEST_F(HWY_PropertiesTest, PreparingNamesTheTrafficLayersAndFindsTheClips) {
    const HWY_Properties& p = HWY_Properties::Get();
    EXPECT_EQ(rv::Layers::NameToLayer("TrafficCar"), 8);
    EXPECT_EQ(rv::Layers::NameToLayer("TrafficCarVolume"), 9);
    // The layer the properties resolve must be the one registered under the traffic layer's name.
    EXPECT_EQ(p.TrafficLayer(), 8);
    EXPECT_TRUE(p.nearMissAudioClip && p.earnedCoin && p.CrashSound && p.deathSound);
}
