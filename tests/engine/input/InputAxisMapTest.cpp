/*
 * Exercises the reading of the input axis table from JSON: the shipped file, hand-written good and
 * bad tables, boundary values, unusable files, and a player's table laid over a shipped one. Parse
 * and ParseWithOverride report failure by returning false and filling an error string, while
 * LoadFile returns a map and leaves its complaint in the event log. Tests that check that log
 * therefore clear it before loading. ExpectSame does the full comparison against Defaults() for
 * both the shipped table and the fallbacks.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/input/InputAxisMap.h"
#include "tests/engine/platform/PlatformFixture.h"

namespace {

using InputAxisMapTest = rvtest::PlatformFixture;

void ExpectSame(const rv::InputAxisMap& got, const rv::InputAxisMap& want) {
    // This check has to be fatal, because the loop indexes both lists by the size of got and would
    // run past the end of a shorter want. ASSERT_EQ returns only from this helper; the calling
    // test carries on.
    ASSERT_EQ(got.axes().size(), want.axes().size());
    for (size_t i = 0; i < got.axes().size(); ++i) {
        const auto &x = got.axes()[i], &y = want.axes()[i];
        EXPECT_EQ(x.name, y.name);
        EXPECT_EQ(x.positiveKeys, y.positiveKeys) << x.name;
        EXPECT_EQ(x.negativeKeys, y.negativeKeys) << x.name;
        EXPECT_FLOAT_EQ(x.gravity, y.gravity) << x.name;
        EXPECT_FLOAT_EQ(x.sensitivity, y.sensitivity) << x.name;
        EXPECT_EQ(x.snap, y.snap) << x.name;
        EXPECT_EQ(x.stick, y.stick) << x.name;
        EXPECT_FLOAT_EQ(x.deadZone, y.deadZone) << x.name;
        EXPECT_EQ(x.invert, y.invert) << x.name;
    }
    // Count serves as the end marker, so a button added before it is compared too.
    for (int i = 0; i < static_cast<int>(rv::ControllerButton::Count); ++i) {
        const auto button = static_cast<rv::ControllerButton>(i);
        EXPECT_EQ(got.ButtonKey(button), want.ButtonKey(button))
            << rv::InputAxisMap::ControllerButtonName(button);
    }
}

TEST_F(InputAxisMapTest, ShippedTableLoadsAndMatchesTheBuiltIn) {
    rv::EventLog::Clear();
    const auto map = rv::InputAxisMap::LoadFile(rv::Application::dataPath() + "/input/axes.json");
    // A fallback also returns the defaults, so the comparison below would pass even if the file
    // had not loaded. The quiet log is what tells the two apart.
    EXPECT_FALSE(Logged("axis table"));
    ExpectSame(map, rv::InputAxisMap::Defaults());
    for (const char* axis : {"Horizontal", "Vertical", "Race", "Brake"}) EXPECT_TRUE(map.Has(axis)) << axis;
    // Looks the axis up by position, so reordering the table breaks this line even while Has still
    // finds every name.
    EXPECT_EQ(map.axes()[2].stick, rv::ControllerAxis::RightTrigger);
    EXPECT_EQ(map.ButtonKey(rv::ControllerButton::Back), "Escape");
}

TEST_F(InputAxisMapTest, ParsesAGoodTable) {
    rv::InputAxisMap m;
    std::string error;
    ASSERT_TRUE(
        rv::InputAxisMap::Parse(R"({"axes":[{"name":"Steer","positive":["E"],"negative":["Q"],"gravity":0,
        "sensitivity":10,"snap":false,"stick":"RightStickX","deadZone":0.3,"invert":true}],"buttons":{"A":"Space"}})",
                                m, error))
        << error;
    ASSERT_EQ(m.axes().size(), 1u);
    const auto& a = m.axes()[0];
    EXPECT_EQ(a.name, "Steer");
    // Zero is a legal gravity, unlike sensitivity, where zero is refused.
    EXPECT_FLOAT_EQ(a.gravity, 0);
    EXPECT_FLOAT_EQ(a.sensitivity, 10);
    EXPECT_FALSE(a.snap);
    EXPECT_TRUE(a.invert);
    EXPECT_EQ(a.stick, rv::ControllerAxis::RightStickX);
    EXPECT_EQ(m.ButtonKey(rv::ControllerButton::A), "Space");
    // A button the table leaves out reads back as an empty string, not as its default key.
    EXPECT_EQ(m.ButtonKey(rv::ControllerButton::B), "");
}

TEST_F(InputAxisMapTest, RejectsBadTables) {
    // An axis with neither keys nor a stick is refused by itself. The later entries therefore name
    // a valid stick, so that only the field under test can be the reason for the refusal.
    const char* bad[] = {
        "",
        "not json",
        "[]",
        R"({"axes":[]})",
        R"({"axes":{}})",
        R"({"axes":[{"positive":["A"]}]})",
        R"({"axes":[{"name":"H"}]})",
        R"({"axes":[{"name":"H","positive":"A"}]})",
        R"({"axes":[{"name":"H","positive":[1]}]})",
        R"({"axes":[{"name":"H","stick":"LeftWheel"}]})",
        R"({"axes":[{"name":"H","stick":"LeftStickX","deadZone":1.5}]})",
        R"({"axes":[{"name":"H","stick":"LeftStickX","sensitivity":0}]})",
        R"({"axes":[{"name":"H","stick":"LeftStickX","gravity":-1}]})",
        R"({"axes":[{"name":"H","stick":"LeftStickX","snap":"yes"}]})",
        R"({"axes":[{"name":"H","stick":"LeftStickX"}],"buttons":{"Turbo":"X"}})",
        R"({"axes":[{"name":"H","stick":"LeftStickX"}],"buttons":{"A":3}})",
    };
    for (const char* text : bad) {
        // Starts from the four default axes. No table above holds more than one, so a half-applied
        // parse would show up as a different count.
        rv::InputAxisMap m = rv::InputAxisMap::Defaults();
        std::string error;
        EXPECT_FALSE(rv::InputAxisMap::Parse(text, m, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(m.axes().size(), 4u) << "a rejected table leaves the old one: " << text;
    }
}

TEST_F(InputAxisMapTest, DocumentedBoundaryValuesAreAccepted) {
    rv::InputAxisMap m;
    std::string error;
    EXPECT_TRUE(rv::InputAxisMap::Parse(
        R"({"axes":[{"name":"Horizontal","stick":"LeftStickX","deadZone":0.95,"gravity":1000,"sensitivity":1000}]})",
        m, error))
        << error;
    // Just 0.001 above the accepted 0.95, which pins the upper limit of the dead zone.
    EXPECT_FALSE(rv::InputAxisMap::Parse(R"({"axes":[{"name":"H","stick":"LeftStickX","deadZone":0.951}]})",
                                         m, error));
    EXPECT_FALSE(
        rv::InputAxisMap::Parse(R"({"axes":[{"name":"H","stick":"LeftStickX","sensitivity":0}]})", m, error));
}

TEST_F(InputAxisMapTest, BadOrMissingFileFallsBackWithALogLine) {
    const std::string path = testing::TempDir() + "/rv_bad_axes.json";
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before LoadFile opens it.
    std::ofstream(path) << R"({"axes":[{"name":"Horizontal","stick":"LeftStickX","deadZone":"wide"}]})";
    rv::EventLog::Clear();
    ExpectSame(rv::InputAxisMap::LoadFile(path), rv::InputAxisMap::Defaults());
    EXPECT_TRUE(Logged("is bad"));
    EXPECT_TRUE(Logged("deadZone"));
    // Drops the lines of the first load so that they cannot satisfy the check for the second.
    rv::EventLog::Clear();
    ExpectSame(rv::InputAxisMap::LoadFile(path + ".missing"), rv::InputAxisMap::Defaults());
    EXPECT_TRUE(Logged("not found"));
}

}  // namespace

namespace {

// The player's axes.json over the shipped one, key by key.
TEST(InputAxisMapOverride, MergesByNameAndRejectsABadFile) {
    // Race is in both tables and keeps index 0, Brake stays at 1, and Look is new and goes to the
    // end at 2: two shipped axes plus one make three.
    const std::string shipped = R"({"axes":[{"name":"Race","positive":["W"],"sensitivity":3},
                                           {"name":"Brake","positive":["S"]}],
                                  "buttons":{"A":"joystick button 0","B":"joystick button 1"}})";
    rv::InputAxisMap m;
    std::string error;
    ASSERT_TRUE(rv::InputAxisMap::ParseWithOverride(
        shipped, R"({"axes":[{"name":"Race","sensitivity":9},{"name":"Look","stick":"RightStickX"}],
                     "buttons":{"B":"Space"}})",
        m, error))
        << error;
    ASSERT_EQ(m.axes().size(), 3u);
    EXPECT_EQ(m.axes()[0].positiveKeys, std::vector<std::string>{"W"});  // kept from the shipped entry
    EXPECT_FLOAT_EQ(m.axes()[0].sensitivity, 9.0f);
    EXPECT_EQ(m.axes()[2].name, "Look");
    EXPECT_EQ(m.ButtonKey(rv::ControllerButton::A), "joystick button 0");
    EXPECT_EQ(m.ButtonKey(rv::ControllerButton::B), "Space");

    // The shipped text is good in each round, so the refusal comes from the override alone. One
    // bad field, such as Race's sensitivity of -1, fails the whole call.
    for (const char* bad : {"not json", R"({"axes":{}})", R"({"axes":[{"sensitivity":2}]})",
                            R"({"axes":[{"name":"Race","sensitivity":-1}]})", R"({"buttons":{"Z9":"x"}})"}) {
        rv::InputAxisMap out;
        EXPECT_FALSE(rv::InputAxisMap::ParseWithOverride(shipped, bad, out, error)) << bad;
    }
}

}  // namespace
