/*
 * Feeds car tuning JSON to the catalog by its three ways in: Parse takes text and gives a reason
 * on failure, while LoadFile and Shared read a file and tell the outcome by loadedFromFile.
 * Complaints about a load or a lookup are looked up in the EventLog, which the tests share, so a
 * test that reads it clears it just before the calls it judges. The shipped cars are held to loose
 * bounds and comparisons, the inline JSON to exact values.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/core/EventLog.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "kits/vehicle/CarTuningCatalog.h"

using rv::vehicle::CarTuning;
using rv::vehicle::CarTuningCatalog;

namespace {

std::string AssetsCars() { return std::string(ROADVANE_SOURCE_DIR) + "/assets/vehicles/cars.json"; }

}  // namespace

TEST(CarTuningCatalog, ShippedFileHasFiveDistinctPlayerCars) {
    rv::EventLog::Clear();
    CarTuningCatalog c = CarTuningCatalog::LoadFile(AssetsCars());
    ASSERT_TRUE(c.loadedFromFile());
    ASSERT_GE(c.PlayerCarCount(), 5);
    // A set drops equal values, so its size counts the distinct ones. With five cars, two equal
    // top speeds leave 4 entries and fail the check below, while one shared grip still passes.
    std::set<float> tops, grips;
    for (const CarTuning& t : c.PlayerCars()) {
        tops.insert(t.topSpeedKmh);
        grips.insert(t.grip);
        EXPECT_GT(t.topSpeedKmh, 150.0f) << t.name;
        EXPECT_LE(t.highSpeedSteerAngle, t.maxSteerAngle) << t.name;
    }
    EXPECT_EQ(tops.size(), static_cast<size_t>(c.PlayerCarCount()));  // each car has its own pace
    EXPECT_GE(grips.size(), 4u);
    EXPECT_LT(c.Traffic().topSpeedKmh, c.PlayerCar(0).topSpeedKmh);
    EXPECT_FALSE(rv::EventLog::Contains("log", "Car tunings"));  // no warnings on the shipped file
}

TEST(CarTuningCatalog, ParsesFieldsAndKeepsDefaultsForOmittedOnes) {
    CarTuningCatalog c;
    std::string err;
    ASSERT_TRUE(CarTuningCatalog::Parse(
        R"({"playerCars":[{"name":"A","topSpeedKmh":222,"drive":"all","color":"#102030"},{}]})", c, err))
        << err;
    ASSERT_EQ(c.PlayerCarCount(), 2);
    EXPECT_EQ(c.PlayerCar(0).name, "A");
    EXPECT_FLOAT_EQ(c.PlayerCar(0).topSpeedKmh, 222.0f);
    EXPECT_EQ(c.PlayerCar(0).drive, rv::vehicle::DriveWheels::All);
    EXPECT_EQ(c.PlayerCar(0).color, 0x102030u);
    // Compared with a fresh CarTuning, so a changed default needs no change here.
    EXPECT_FLOAT_EQ(c.PlayerCar(0).massKg, CarTuning{}.massKg);
    EXPECT_EQ(c.PlayerCar(1).name, "Car1");
}

TEST(CarTuningCatalog, DocumentedBoundaryValuesAreAccepted) {
    // Each limit exactly as the field list documents it, lower and upper.
    CarTuningCatalog c;
    std::string err;
    // The float 0.1f is slightly above the double 0.1, so a parser that compared a double with a
    // float limit would refuse the exact boundary. 0.05 and 0.8 round up in the same way.
    EXPECT_TRUE(CarTuningCatalog::Parse(
        R"({"playerCars":[{"grip":0.1,"boostSeconds":0.1,"boostRechargeSeconds":0.1,"suspensionRestLength":0.05,
            "wheelRadius":0.1,"highSpeedSteerAngle":0.5,"trackWidth":0.8,"bodyWidth":0.8,"bodyHeight":0.5,
            "bodyLength":1.5,"wheelBase":1}, {"wheelRadius":1.5,"handbrakeRearGrip":1,"suspensionRestLength":1}]})",
        c, err))
        << err;
    EXPECT_FLOAT_EQ(c.PlayerCar(0).grip, 0.1f);
    EXPECT_FALSE(CarTuningCatalog::Parse(R"({"playerCars":[{"grip":0.0999}]})", c, err));
}

TEST(CarTuningCatalog, RejectsBadFilesWithAReason) {
    const char* bad[] = {
        "{ not json",
        "[]",
        R"({"traffic":{}})",
        R"({"playerCars":[]})",
        R"({"playerCars":[{"massKg":"heavy"}]})",
        R"({"playerCars":[{"massKg":-5}]})",
        R"({"playerCars":[{"topSpeedKmh":1e9}]})",
        R"({"playerCars":[{"grip":null}]})",
        R"({"playerCars":[{"drive":"sideways"}]})",
        R"({"playerCars":[{"color":"red"}]})",
        R"({"playerCars":[{"maxSteerAngle":10,"highSpeedSteerAngle":20}]})",
        R"({"playerCars":[{}],"traffic":{"brakeForceN":-1}})",
        R"({"playerCars":[5]})",
    };
    for (const char* text : bad) {
        // A fresh catalog and reason for each text, so neither can carry over from the one before.
        CarTuningCatalog c;
        std::string err;
        EXPECT_FALSE(CarTuningCatalog::Parse(text, c, err)) << text;
        EXPECT_FALSE(err.empty()) << text;
        EXPECT_EQ(c.PlayerCarCount(), 0) << text;  // untouched
    }
}

TEST(CarTuningCatalog, BadFileLogsAndFallsBackToDefaults) {
    rv::Log::SetQuiet(true);
    rv::EventLog::Clear();
    const std::string path = testing::TempDir() + "/bad_cars.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before LoadFile opens it.
    std::ofstream(path) << R"({"playerCars":[{"topSpeedKmh":-3}]})";
    CarTuningCatalog c = CarTuningCatalog::LoadFile(path);
    EXPECT_FALSE(c.loadedFromFile());
    EXPECT_EQ(c.PlayerCarCount(), 0);
    EXPECT_FLOAT_EQ(c.PlayerCar(3).topSpeedKmh, CarTuning{}.topSpeedKmh);  // any index drives
    EXPECT_TRUE(rv::EventLog::Contains("log", "rejected"));

    // Drops the lines of the rejected file, so the next check can only match what the missing one
    // logs.
    rv::EventLog::Clear();
    CarTuningCatalog missing = CarTuningCatalog::LoadFile(testing::TempDir() + "/no_such_cars.json");
    EXPECT_FALSE(missing.loadedFromFile());
    EXPECT_TRUE(rv::EventLog::Contains("log", "cannot read"));
}

TEST(CarTuningCatalog, OutOfRangeIndexGivesCarZeroWithALogLine) {
    rv::Log::SetQuiet(true);
    CarTuningCatalog c;
    std::string err;
    ASSERT_TRUE(CarTuningCatalog::Parse(R"({"playerCars":[{"name":"Only"}]})", c, err));
    // Cleared after Parse, so the line found below comes from the lookups.
    rv::EventLog::Clear();
    EXPECT_EQ(c.PlayerCar(7).name, "Only");
    EXPECT_EQ(c.PlayerCar(-1).name, "Only");
    EXPECT_TRUE(rv::EventLog::Contains("log", "no player car 7"));
}

TEST(CarTuningCatalog, SharedReadsTheAssetsFolder) {
    // The path is set and the shared catalog reset before Shared is first called, so a catalog
    // kept from an earlier test cannot answer here. The last reset does the same for later tests.
    rv::Application::SetDataPath(std::string(ROADVANE_SOURCE_DIR) + "/assets");
    CarTuningCatalog::ResetShared();
    EXPECT_TRUE(CarTuningCatalog::Shared().loadedFromFile());
    EXPECT_GE(CarTuningCatalog::Shared().PlayerCarCount(), 5);
    CarTuningCatalog::ResetShared();
}
