// The camera rigs file: the shipped file holds the built-in rigs, a partial file changes
// only what it names, and any bad value refuses the whole file with one log line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/EventLog.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/scenes/CameraRigs.h"

using namespace game;

namespace {

// Counts over the whole shared event log, so a test must call EventLog::Clear() before the load it
// measures, or lines from earlier work are counted too.
int LogLines() {
    int n = 0;
    for (const auto& e : rv::EventLog::All()) n += e.kind == "log";
    return n;
}

// Flattens a Feel into a JSON array so that one EXPECT_EQ compares it whole and prints both sides
// on a mismatch. A field left out of this list goes uncompared, so a new Feel field has to be
// added here as well.
nlohmann::json Fields(const CameraRigs::Feel& f) {
    return {f.speedFovBoost, f.speedFovFromKmh, f.speedFovToKmh, f.shakeMetres, f.shakeDegrees};
}

// Gives an array of two arrays, chase first and cockpit second. The floats widen to JSON doubles
// without loss, so the comparison is exact and has no tolerance.
nlohmann::json Fields(const CameraRigs& r) {
    const auto& c = r.chase;
    const auto& k = r.cockpit;
    return {{c.position.x, c.position.y, c.position.z, c.fieldOfView, c.depth, c.distance, c.height,
             c.lookHeight, Fields(c.feel)},
            {k.fieldOfView, k.nearClip, k.secondEyeNearClip, k.secondEyeDepth, Fields(k.feel)}};
}

TEST(CameraRigs, ShippedFileHoldsTheBuiltInRigs) {
    rv::Log::SetQuiet(true);
    rv::EventLog::Clear();
    const CameraRigs shipped = CameraRigs::LoadFile(rv::Application::dataPath() + "/cameras/rigs.json");
    EXPECT_EQ(LogLines(), 0) << "the shipped file must load cleanly";
    // CameraRigs{} is the reference, so a changed default in the code fails here until the shipped
    // file is changed to match.
    EXPECT_EQ(Fields(shipped), Fields(CameraRigs{}));
}

TEST(CameraRigs, APartialFileChangesOnlyWhatItNames) {
    // Parse lays the file over what r already holds, here the defaults. Naming one field of a
    // nested object such as cockpit.feel must leave its siblings as they were.
    CameraRigs r;
    std::string error;
    ASSERT_TRUE(CameraRigs::Parse(
        R"({"chase": {"distance": 9, "position": [0, 4, -9]}, "cockpit": {"feel": {"shakeMetres": 0.25}}})",
        r, error))
        << error;
    CameraRigs want;
    // 9, 0.25 and the whole-number position are exact in binary, so the exact comparison below
    // meets no rounding.
    want.chase.distance = 9;
    want.chase.position = {0, 4, -9};
    want.cockpit.feel.shakeMetres = 0.25f;
    EXPECT_EQ(Fields(r), Fields(want));
}

TEST(CameraRigs, ABadValueRefusesTheWholeFile) {
    struct Case {
        const char* json;
        const char* errorPart;
    };
    // Each row pairs a document with text its error must contain, mostly the dotted path of the
    // field. Two rows put a valid height of 3 beside a bad value: a parser that wrote fields as it
    // read them would leave 3 in r. The last row shows that equal ends of the speed range, 200 and
    // 200, are refused and reported on the upper one.
    const Case cases[] = {
        {"3", "not a JSON object"},
        {R"({"chase": []})", "chase: not an object"},
        {R"({"cockpit": "x"})", "cockpit: not an object"},
        {R"({"chase": {"height": 3, "fieldOfView": 0}})", "chase.fieldOfView"},
        {R"({"chase": {"distance": -1}})", "chase.distance"},
        {R"({"chase": {"position": [1, 2]}})", "chase.position"},
        {R"({"chase": {"height": 3}, "cockpit": {"nearClip": 0}})", "cockpit.nearClip"},
        {R"({"cockpit": {"secondEyeDepth": "deep"}})", "cockpit.secondEyeDepth"},
        {R"({"chase": {"feel": 1}})", "chase.feel: not an object"},
        {R"({"chase": {"feel": {"speedFovBoost": 41}}})", "chase.feel.speedFovBoost"},
        {R"({"cockpit": {"feel": {"shakeMetres": -0.1}}})", "cockpit.feel.shakeMetres"},
        {R"({"cockpit": {"feel": {"speedFovFromKmh": 200, "speedFovToKmh": 200}}})",
         "cockpit.feel.speedFovToKmh"},
    };
    for (const Case& c : cases) {
        CameraRigs r;
        r.chase.height = 77;  // untouched on refusal
        std::string error;
        EXPECT_FALSE(CameraRigs::Parse(c.json, r, error)) << c.json;
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.json << " -> " << error;
        EXPECT_EQ(r.chase.height, 77.0f) << c.json;
    }
}

TEST(CameraRigs, TheLimitsThemselvesAreAccepted) {
    // 0.1 and 0.001 lie just under the floats 0.1f and 0.001f; the file's decimals must pass.
    CameraRigs r;
    std::string error;
    ASSERT_TRUE(CameraRigs::Parse(R"({"chase": {"distance": 0.1, "fieldOfView": 179},
                                      "cockpit": {"nearClip": 0.001, "secondEyeNearClip": 10, "fieldOfView": 1}})",
                                  r, error))
        << error;
    EXPECT_EQ(r.chase.distance, 0.1f);
    EXPECT_EQ(r.chase.fieldOfView, 179.0f);
    EXPECT_EQ(r.cockpit.nearClip, 0.001f);
    EXPECT_EQ(r.cockpit.secondEyeNearClip, 10.0f);
    EXPECT_EQ(r.cockpit.fieldOfView, 1.0f);
    // Just under the limit is still refused, so whatever lets 0.1 pass must not stretch as far as
    // 0.0999.
    EXPECT_FALSE(CameraRigs::Parse(R"({"chase": {"distance": 0.0999}})", r, error));
}

TEST(CameraRigs, ABadOrMissingFileGivesTheBuiltInRigsWithOneLogLine) {
    rv::Log::SetQuiet(true);
    const std::string bad = testing::TempDir() + "/rigs_" + std::to_string(std::rand()) + ".json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before LoadFile opens it. The distance of 9 is acceptable by itself; the field of view
    // of 500 is what sinks the file.
    std::ofstream(bad) << R"({"chase": {"distance": 9}, "cockpit": {"fieldOfView": 500}})";
    for (const std::string& path : {bad, std::string("/nonexistent/rigs.json")}) {
        // Cleared for each path, so the expected count of one belongs to this load and does not
        // add up over the loop.
        rv::EventLog::Clear();
        const CameraRigs r = CameraRigs::LoadFile(path);
        EXPECT_EQ(LogLines(), 1) << path;
        EXPECT_TRUE(rv::EventLog::Contains("log", "built-in values")) << path;
        EXPECT_EQ(Fields(r), Fields(CameraRigs{})) << "no half-applied file";
    }
}

}  // namespace
