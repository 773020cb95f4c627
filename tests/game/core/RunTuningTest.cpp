// The run tunables: the shipped file plays as the built-in values, and a bad file is
// rejected whole.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "game/core/RunTuning.h"

using namespace game;

namespace {
// Compares with exact equality, floats included, so a value read from JSON must parse to the very
// same float. A field added to RunTuning is not compared until it is listed here.
bool SameAsDefaults(const RunTuning& t) {
    const RunTuning d = RunTuning::Defaults();
    return t.coinValue == d.coinValue && t.nearMissValue == d.nearMissValue &&
           t.reviveChances == d.reviveChances && t.reviveOfferDelay == d.reviveOfferDelay &&
           t.reviveOfferSeconds == d.reviveOfferSeconds &&
           t.reviveFillStepSeconds == d.reviveFillStepSeconds && t.reviveFillStep == d.reviveFillStep &&
           t.errorDialogSeconds == d.errorDialogSeconds && t.runEndDelay == d.runEndDelay &&
           t.vrRetryDelay == d.vrRetryDelay && t.rateUsCadence == d.rateUsCadence &&
           t.magnetSeconds == d.magnetSeconds && t.enableControllerDelay == d.enableControllerDelay &&
           t.trafficStartKmh == d.trafficStartKmh && t.straightenKmh == d.straightenKmh &&
           t.autoRunKmh == d.autoRunKmh && t.autoRunSpeed == d.autoRunSpeed;
}
}  // namespace

TEST(RunTuning, ShippedFileHoldsTheBuiltInValues) {
    rv::Log::SetQuiet(true);
    const RunTuning t =
        RunTuning::LoadFile(std::string(ROADVANE_SOURCE_DIR) + "/assets/highway/RunTuning.json");
    EXPECT_TRUE(SameAsDefaults(t));
    // Literal values pin the numbers themselves; the comparison above would still hold if the file
    // and the defaults changed together.
    EXPECT_EQ(t.coinValue, 5);
    EXPECT_EQ(t.nearMissValue, 100);
    EXPECT_FLOAT_EQ(t.trafficStartKmh, 70.0f);
}

TEST(RunTuning, PartialFileKeepsTheRestAndBadFilesAreRejectedWhole) {
    RunTuning t;
    std::string error;
    // Only two keys are given, so nearMissValue below must still hold its built-in 100.
    ASSERT_TRUE(RunTuning::Parse(R"({"coinValue": 10, "runEndDelay": 3.5})", t, error)) << error;
    EXPECT_EQ(t.coinValue, 10);
    EXPECT_FLOAT_EQ(t.runEndDelay, 3.5f);
    EXPECT_EQ(t.nearMissValue, 100);

    // The third entry has a valid coinValue before the bad nearMissValue, so it shows that no
    // value is applied when a later one fails.
    const char* bad[] = {
        "[1, 2]",
        "{not json",
        R"({"coinValue": 10, "nearMissValue": -1})",  // out of range
        R"({"coinValue": 2.5})",                      // not whole
        R"({"trafficStartKmh": "fast"})",             // wrong type
        R"({"rateUsCadence": 0})",                    // would divide the cadence by nothing
        R"({"reviveFillStepSeconds": 0})",            // the offer would never count down
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        RunTuning out = RunTuning::Defaults();
        // 42 differs from the default 5 and from the 10 in the texts, so either a reset or a
        // partial write would be noticed.
        out.coinValue = 42;  // untouched on rejection
        error.clear();
        EXPECT_FALSE(RunTuning::Parse(text, out, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(out.coinValue, 42);
    }
}

TEST(RunTuning, MissingOrBadFileFallsBackToTheBuiltInValues) {
    rv::Log::SetQuiet(true);
    EXPECT_TRUE(SameAsDefaults(RunTuning::LoadFile(testing::TempDir() + "/no_such_run_tuning.json")));
    const std::string path = testing::TempDir() + "/bad_run_tuning.json";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // LoadFile opens it. The JSON is well formed; it is the value 5000 that gets refused.
    std::ofstream(path) << R"({"coinValue": 5000})";
    EXPECT_TRUE(SameAsDefaults(RunTuning::LoadFile(path)));
}
