// The location looks file: the shipped file holds the built-in looks, a partial file changes
// only what it names, and any bad value refuses the whole file with one log line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/core/EventLog.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/scenes/LocationLooks.h"

namespace {

using content::Location;

// Counts the entries of kind "log" among all recorded events; other kinds are passed over, so they
// cannot upset the checks for none or one.
int LogLines() {
    int n = 0;
    for (const auto& e : rv::EventLog::All()) n += e.kind == "log";
    return n;
}

// Compares field by field with EXPECT, so one run reports every field that differs, each tagged
// with the caller's text. The floats must match exactly. A new field in LocationLook needs a line
// here, or the tests that use this helper will not notice it.
void ExpectSame(const LocationLook& a, const LocationLook& b, const std::string& what) {
    EXPECT_EQ(a.location, b.location) << what;
    EXPECT_EQ(a.skyTop, b.skyTop) << what;
    EXPECT_EQ(a.skyHorizon, b.skyHorizon) << what;
    EXPECT_EQ(a.skyBottom, b.skyBottom) << what;
    EXPECT_EQ(a.fogColor, b.fogColor) << what;
    EXPECT_EQ(a.fogStart, b.fogStart) << what;
    EXPECT_EQ(a.fogEnd, b.fogEnd) << what;
    EXPECT_EQ(a.ambient, b.ambient) << what;
    EXPECT_EQ(a.sunColor, b.sunColor) << what;
    EXPECT_EQ(a.sunIntensity, b.sunIntensity) << what;
    EXPECT_EQ(a.sunEuler, b.sunEuler) << what;
    EXPECT_EQ(a.sunSize, b.sunSize) << what;
    EXPECT_EQ(a.cloudColor, b.cloudColor) << what;
    EXPECT_EQ(a.cloudCover, b.cloudCover) << what;
    EXPECT_EQ(a.cloudSeed, b.cloudSeed) << what;
    EXPECT_EQ(a.tunnels, b.tunnels) << what;
}

TEST(LocationLooks, ShippedFileHoldsTheBuiltInLooks) {
    rv::Log::SetQuiet(true);
    rv::EventLog::Clear();
    const auto shipped = LocationLooks::LoadFile(rv::Application::dataPath() + "/locations/looks.json");
    EXPECT_EQ(LogLines(), 0) << "the shipped file must load cleanly";
    const auto built = LocationLooks::BuiltIns();
    // Both lists are in the same fixed order: 0 is the city, 1 snow, 2 the desert and 3 the
    // forest.
    for (size_t i = 0; i < built.size(); ++i)
        ExpectSame(shipped[i], built[i], "location " + std::to_string(i));
    // The sky and fog colours stay the content palette's (the file does not repeat them).
    EXPECT_TRUE(built[0].tunnels);
    // Snow has no tunnels by default, which is what lets the partial file test switch them on and
    // see a change.
    EXPECT_FALSE(built[1].tunnels);
    // Each location its own sky: overcast snow, a nearly clear desert, clouds elsewhere
    // in places of their own.
    EXPECT_GT(built[1].cloudCover, built[0].cloudCover);
    EXPECT_LT(built[2].cloudCover, built[0].cloudCover);
    // Compares neighbours only, so two looks that are not next to each other in the list could
    // share a seed and still pass.
    for (size_t i = 1; i < built.size(); ++i) EXPECT_NE(built[i].cloudSeed, built[i - 1].cloudSeed);
}

TEST(LocationLooks, APartialFileChangesOnlyWhatItNames) {
    // Parse changes the looks it is given, so they have to hold the built-in values first;
    // whatever the file leaves out keeps them.
    auto looks = LocationLooks::BuiltIns();
    std::string error;
    ASSERT_TRUE(LocationLooks::Parse(
        R"({"Snow": {"fogEnd": 500, "skyTop": [0.1, 0.2, 0.3], "tunnels": true, "cloudCover": 0.25,
                      "cloudColor": [0.5, 0.6, 0.7], "sunSize": 0.1, "cloudSeed": 12}})",
        looks, error))
        << error;
    EXPECT_EQ(looks[1].cloudCover, 0.25f);
    EXPECT_EQ(looks[1].cloudColor, glm::vec3(0.5f, 0.6f, 0.7f));
    EXPECT_EQ(looks[1].sunSize, 0.1f);
    EXPECT_EQ(looks[1].cloudSeed, 12.0f);
    const auto built = LocationLooks::BuiltIns();
    EXPECT_EQ(looks[1].fogEnd, 500.0f);
    EXPECT_EQ(looks[1].skyTop, glm::vec3(0.1f, 0.2f, 0.3f));
    EXPECT_TRUE(looks[1].tunnels);
    // The file names fogEnd but not fogStart, so the start must keep its built-in value beside the
    // new end of 500.
    EXPECT_EQ(looks[1].fogStart, built[1].fogStart);
    // The key "Snow" picks the entry to change; the entry's own location must stay as it was.
    EXPECT_EQ(looks[1].location, Location::Snow);
    ExpectSame(looks[0], built[0], "city untouched");
    ExpectSame(looks[3], built[3], "forest untouched");
}

TEST(LocationLooks, ABadValueRefusesTheWholeFile) {
    struct Case {
        const char* json;
        const char* errorPart;
    };
    // Covers text that does not parse, unknown locations, wrong types, lists of the wrong length
    // and numbers out of range. Broken text and a valid array give the same message, as neither is
    // a JSON object. The fog case has two distances that conflict with each other: an end of 200
    // lies before the start of 300, and the end is the one reported.
    const Case cases[] = {
        {"[1, 2]", "not a JSON object"},
        {"{nope", "not a JSON object"},
        {R"({"Moon": {}})", "Moon: not a location"},
        {R"({"City": 3})", "City: not an object"},
        {R"({"City": {"fogStart": 10}, "Snow": {"sunIntensity": 9}})", "Snow.sunIntensity"},
        {R"({"City": {"ambient": [0.5, 0.5]}})", "City.ambient"},
        {R"({"City": {"sunColor": [0.5, "x", 0.5]}})", "City.sunColor"},
        {R"({"City": {"fogStart": 300, "fogEnd": 200}})", "City.fogEnd"},
        {R"({"Desert": {"tunnels": 1}})", "Desert.tunnels"},
        {R"({"Forest": {"sunEuler": [0, 400, 0]}})", "Forest.sunEuler"},
        {R"({"City": {"cloudCover": 1.5}})", "City.cloudCover"},
        {R"({"City": {"cloudCover": "lots"}})", "City.cloudCover"},
        {R"({"Snow": {"cloudColor": [1, 1]}})", "Snow.cloudColor"},
        {R"({"Desert": {"sunSize": 0.5}})", "Desert.sunSize"},
        {R"({"Forest": {"cloudSeed": -1}})", "Forest.cloudSeed"},
    };
    for (const Case& c : cases) {
        auto looks = LocationLooks::BuiltIns();
        // A marker to compare after the refusal. In the case with a bad Snow.sunIntensity the City
        // part is valid and comes first, so applying locations one by one would leave 10 here
        // instead of 7.
        looks[0].fogStart = 7;  // untouched on refusal
        std::string error;
        EXPECT_FALSE(LocationLooks::Parse(c.json, looks, error)) << c.json;
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.json << " -> " << error;
        EXPECT_EQ(looks[0].fogStart, 7.0f) << c.json;
    }
}

TEST(LocationLooks, ABadOrMissingFileGivesTheBuiltInLooksWithOneLogLine) {
    rv::Log::SetQuiet(true);
    const std::string bad = testing::TempDir() + "/looks_" + std::to_string(std::rand()) + ".json";
    // The fault is in Snow, while City carries a valid change. That is why the city's look is
    // compared below: a fogEnd of 999 there would mean that half the file was applied.
    std::ofstream(bad) << R"({"City": {"fogEnd": 999}, "Snow": {"fogStart": -1}})";
    const auto built = LocationLooks::BuiltIns();
    for (const std::string& path : {bad, std::string("/nonexistent/looks.json")}) {
        // Each path must give exactly one line of its own, so the line from the path before is
        // removed first.
        rv::EventLog::Clear();
        const auto looks = LocationLooks::LoadFile(path);
        EXPECT_EQ(LogLines(), 1) << path;
        // The one line has to say that the built-in values are in use, whether the file was
        // refused or could not be opened.
        EXPECT_TRUE(rv::EventLog::Contains("log", "built-in values")) << path;
        ExpectSame(looks[0], built[0], "no half-applied file");
    }
}

}  // namespace
