/*
 * Checks the numbers behind the zombie mode: the trigger distance looked up by speed, the stage
 * looked up by distance run, and the reading of both from JSON. Parse reports failure through its
 * result and an error text, while LoadFile hands back the built-in values instead. The lookups are
 * tested on Defaults() first, and the shipped file is then held to those same values.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/Application.h"
#include "game/modes/zombie/ZombieTuning.h"

using namespace game;

namespace {

TEST(ZombieTuning, TriggerDistanceTableAtItsBoundaries) {
    const ZombieTuning t = ZombieTuning::Defaults();
    // Matches no distance in the table, so getting it back proves that the last choice was kept.
    constexpr float kKept = 123.0f;  // the distance chosen last
    struct Case {
        float speed;
        float expected;
    };
    // The bands are open at both ends. A speed of 35 belongs neither to the 30 band below it nor
    // to the 50 band above, so the last distance stays; from 200 up there is no band left and it
    // stays as well.
    const Case cases[] = {
        {0.0f, 30.0f},   {34.9f, 30.0f},  {35.0f, kKept},  {35.1f, 50.0f},  {59.9f, 50.0f},   {60.0f, kKept},
        {60.1f, 60.0f},  {99.9f, 60.0f},  {100.0f, kKept}, {100.1f, 70.0f}, {149.9f, 70.0f},  {150.0f, kKept},
        {150.1f, 80.0f}, {199.9f, 80.0f}, {200.0f, kKept}, {250.0f, kKept}, {1000.0f, kKept},
    };
    for (const Case& c : cases) EXPECT_EQ(t.TriggerDistance(c.speed, kKept), c.expected) << c.speed;
}

TEST(ZombieTuning, TheRhythmRisesWithDistance) {
    const ZombieTuning t = ZombieTuning::Defaults();
    // Comparing addresses shows which stage was picked, even if two held equal values. A stage
    // includes its own start, unlike the speed bands: 499 is still the first stage and 500 is
    // already the second.
    EXPECT_EQ(&t.StageAt(0.0f), &t.stages[0]);
    EXPECT_EQ(&t.StageAt(499.0f), &t.stages[0]);
    EXPECT_EQ(&t.StageAt(500.0f), &t.stages[1]);
    EXPECT_EQ(&t.StageAt(1e6f), &t.stages.back());
    for (size_t i = 1; i < t.stages.size(); ++i) {
        // These are intervals, so smaller means more often. Zombies must speed up at each stage,
        // while cars may keep their pace.
        EXPECT_LT(t.stages[i].zombieEvery, t.stages[i - 1].zombieEvery) << i;
        EXPECT_LE(t.stages[i].carEvery, t.stages[i - 1].carEvery) << i;
    }
}

TEST(ZombieTuning, TheShippedFileIsTheBuiltInTuning) {
    const ZombieTuning f = ZombieTuning::LoadFile(rv::Application::dataPath() + "/zombie/ZombieTuning.json");
    const ZombieTuning d = ZombieTuning::Defaults();
    // Stops the test on a mismatch, since the loop below indexes both lists by one size.
    ASSERT_EQ(f.stages.size(), d.stages.size());
    for (size_t i = 0; i < d.stages.size(); ++i) {
        EXPECT_EQ(f.stages[i].fromMetres, d.stages[i].fromMetres);
        EXPECT_EQ(f.stages[i].zombieEvery, d.stages[i].zombieEvery);
    }
    EXPECT_EQ(f.speedBounds, d.speedBounds);
    EXPECT_EQ(f.triggerDistances, d.triggerDistances);
    EXPECT_EQ(f.roadsideStartDistance, d.roadsideStartDistance);
}

TEST(ZombieTuning, ABadFileFallsBackToTheBuiltInValues) {
    // Besides broken JSON and wrong types, these cover the rules between values: stages start at 0
    // and rise, speed bounds rise, and there is one trigger distance for each bound.
    const std::string bad[] = {
        "not json",
        R"({"stages": []})",
        R"({"stages": [{"fromMetres": 0, "zombieEvery": 2}, {"fromMetres": 0, "zombieEvery": 1}]})",
        R"({"stages": [{"fromMetres": 10, "zombieEvery": 2}]})",
        R"({"stages": [{"fromMetres": 0, "zombieEvery": 0.01}]})",
        R"({"stages": [{"fromMetres": 0, "carEvery": 0.1}]})",
        R"({"speedBounds": [35, 60], "triggerDistances": [30]})",
        R"({"speedBounds": [60, 35], "triggerDistances": [30, 50]})",
        R"({"speedBounds": [35], "triggerDistances": [-5]})",
        R"({"runSpeed": "fast"})",
        R"({"deadBodyForce": 1e9})",
    };
    for (const std::string& text : bad) {
        ZombieTuning t;
        t.runSpeed = -1.0f;  // untouched on failure
        std::string error;
        EXPECT_FALSE(ZombieTuning::Parse(text, t, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(t.runSpeed, -1.0f) << text;
    }
    const auto path = std::filesystem::temp_directory_path() / "rv-zombie-tuning-bad.json";
    // The unnamed stream closes at the end of this statement, so the text is on disk before
    // LoadFile opens it.
    std::ofstream(path) << R"({"stages": "often"})";
    const ZombieTuning fallback = ZombieTuning::LoadFile(path.string());
    EXPECT_EQ(fallback.stages.size(), ZombieTuning::Defaults().stages.size());
    std::filesystem::remove(path);
    EXPECT_EQ(ZombieTuning::LoadFile("/nonexistent/ZombieTuning.json").triggerDistances,
              ZombieTuning::Defaults().triggerDistances);
}

TEST(ZombieTuning, AGoodFileIsTakenWhole) {
    ZombieTuning t;
    std::string error;
    ASSERT_TRUE(ZombieTuning::Parse(
        R"({"stages": [{"fromMetres": 0, "zombieEvery": 3, "carEvery": 0, "explosionEvery": 0}],
            "speedBounds": [50], "triggerDistances": [40], "runSpeed": 4})",
        t, error))
        << error;
    ASSERT_EQ(t.stages.size(), 1u);
    // Zero is accepted although 0.1 is refused above, so it is a value in its own right and not
    // just a very short interval.
    EXPECT_EQ(t.stages[0].carEvery, 0.0f);
    EXPECT_EQ(t.TriggerDistance(10.0f, 0.0f), 40.0f);
    // 60 lies past the only bound, 50, so the 7 passed in comes back.
    EXPECT_EQ(t.TriggerDistance(60.0f, 7.0f), 7.0f);
    EXPECT_EQ(t.runSpeed, 4.0f);
}

// 1e39 fits a double but not a float, whose largest value is about 3.4e38, so the range has to be
// checked before narrowing. The bounds 35 and 1e39 do rise, which leaves the size as the only
// fault; the other texts try the negative side and a single field.
TEST(ZombieTuning, ANumberPastTheFloatRangeIsRefused) {
    // Such a number has no float value; it must not turn into an endless speed bound.
    for (const char* text :
         {R"({"speedBounds": [35, 1e39], "triggerDistances": [30, 50]})",
          R"({"speedBounds": [-1e300], "triggerDistances": [30]})", R"({"walkSpeed": 1e300})"}) {
        ZombieTuning t;
        std::string error;
        EXPECT_FALSE(ZombieTuning::Parse(text, t, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

}  // namespace
