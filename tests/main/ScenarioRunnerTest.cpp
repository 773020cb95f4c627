/*
 * Starts the real game headless with small JSON scripts and checks its exit code, its standard
 * error and the JSON dump it leaves. The fixture gives each test a fresh folder, and Run writes
 * the script there, starts the game and reads the results back. Runs within one test share the
 * data folder, so settings saved by one are there for the next; two of the tests depend on that.
 */
#include "main/ScenarioScript.h"
#include "tests/main/RunnerFixture.h"

namespace {

using Runner = rvtest::RunnerFixture;

TEST_F(Runner, ClicksAButtonByNameAndDumpsTheState) {
    // The prefixes i:, f: and s: in --set choose the type a setting is stored with, which the dump
    // reports as "int" and "float" below.
    auto r = Run(R"([{"at":0.5,"click":"Btn_Next"},{"at":1,"click":"Btn_Next"},{"at":1.5,"quit":true}])",
                 "--scene EngineTest --set Sounds=i:1 --set Tilt=f:0.5 --set Name=s:Ann");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_EQ(r.dump["scene"], "EngineTest");
    EXPECT_EQ(r.dump["settings"]["TestClicks"]["value"], 2);
    EXPECT_EQ(r.dump["settings"]["Sounds"]["type"], "int");
    EXPECT_EQ(r.dump["settings"]["Tilt"]["type"], "float");
    EXPECT_EQ(r.dump["settings"]["Name"]["value"], "Ann");
    EXPECT_EQ(r.dump["objects"]["Canvas/Btn_Next"]["text"], "2");
    EXPECT_EQ(r.dump["objects"]["Canvas/Btn_Next"]["active"], true);
    // The text must match exactly, so just the second click's message counts, and it must have
    // been logged once.
    EXPECT_EQ(rvtest::CountEvents(r.dump, "log", "Clicked : 2"), 1);
    EXPECT_EQ(rvtest::CountEvents(r.dump, "scene", "EngineTest"), 1);
    EXPECT_NEAR(r.dump["realTime"].get<double>(), 1.5, 0.02);
}

TEST_F(Runner, CallsMethodsByNameAndSettingsPersistAcrossRuns) {
    // Bump raises TestClicks to 1, then Hide turns the button off before the click at 0.3. The
    // call to Nobody, which matches no object, must not make the run fail.
    auto r = Run(R"([{"at":0.1,"call":"Btn_Next.Bump"},{"at":0.2,"call":"Btn_Next.Hide"},
                     {"at":0.3,"click":"Btn_Next"},{"at":0.4,"call":"Nobody.Bump"}])",
                 "--scene EngineTest");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_EQ(r.dump["objects"]["Canvas/Btn_Next"]["active"], false);
    EXPECT_EQ(r.dump["settings"]["TestClicks"]["value"], 1);  // the hidden button took no click
    // Run deletes the old dump but keeps the data folder, so the 1 can come only from the saved
    // settings.
    auto again = Run(R"([{"at":0.1,"quit":true}])", "--scene EngineTest");
    EXPECT_EQ(again.dump["settings"]["TestClicks"]["value"], 1);
}

// Exit code 2 is for a script or argument that can't be used, 3 for a scene that does not exist.
// Steps are numbered from 0, so the fault in the second step is reported as "step 1".
TEST_F(Runner, BadScriptsAndArgumentsFailWithAReason) {
    struct Case {
        std::string script, args, reason;
        int code;
    };
    // The numeric rows sit outside their types: 1e39 is above the largest float (about 3.4e38),
    // 1e-50 is too small for one, 1e999 overflows even a double, and 2147483648 is one more than a
    // 32-bit int holds.
    const Case cases[] = {
        {"not json", "", "not valid JSON", 2},
        {R"({"at":1})", "", "array", 2},
        {R"([{"at":1,"click":"A"},{"click":"B"}])", "", "step 1: field 'at'", 2},
        {R"([{"at":1,"touch":[1],"phase":"down"}])", "", "step 0: field 'touch'", 2},
        {R"([{"at":1,"axis":"Horizontal"}])", "", "step 0: field 'value'", 2},
        {R"([{"at":1,"jump":true}])", "", "step 0: has no action", 2},
        {R"([{"at":1,"focus":"off"}])", "", "step 0: field 'focus'", 2},
        {R"([{"at":1,"unplug":""}])", "", "step 0: field 'unplug'", 2},
        {R"([{"at":1,"resize":[0,720]}])", "", "step 0: field 'resize'", 2},
        {"[]", "--scene NoSuchScene", "unknown scene 'NoSuchScene'", 3},
        {"[]", "--frames lots", "--frames", 2},
        {"[]", "--set Broken", "--set", 2},
        {"[]", "--set K=f:1e39", "--set K", 2},
        {"[]", "--set K=f:1e-50", "--set K", 2},
        {"[]", "--set K=f:1e999", "--set K", 2},
        {"[]", "--set K=f:nan", "--set K", 2},
        {"[]", "--set K=i:2147483648", "--set K", 2},
        {"[]", "--window big", "--window", 2},
        {"[]", "--window 12x7", "--window", 2},
        {"[]", "--safe-area 10,20", "--safe-area", 2},
        {"[]", "--safe-area 10,20,30,40,50", "--safe-area", 2},
        {"[]", "--safe-area 0,0,-5,0", "--safe-area", 2},
        {"[]", "--safe-area 0,0,5000,0", "--safe-area", 2},
        {"[]", "--bogus", "unknown argument '--bogus'", 2},
    };
    for (const auto& c : cases) {
        auto r = Run(c.script, c.args);
        EXPECT_EQ(r.exitCode, c.code) << c.script << " " << c.args;
        EXPECT_NE(r.stderrText.find(c.reason), std::string::npos) << r.stderrText;
        // Exactly one newline means the reason is a single line, with no usage text or second
        // message after it.
        EXPECT_EQ(std::count(r.stderrText.begin(), r.stderrText.end(), '\n'), 1) << r.stderrText;
    }
}

TEST_F(Runner, TextThatIsNotUtf8IsDumpedReplaced) {
    // Twice: the second run reads the bad bytes back from the store.
    for (int run = 0; run < 2; ++run) {
        // The shell's printf makes the bytes 0xFF and 0xC0, neither of which can occur in UTF-8.
        // Each becomes its own U+FFFD, so two are expected between a and b. The second run passes
        // no --set and so depends on the stored value.
        auto r = Run(
            R"([{"at":0.1,"quit":true}])",
            run == 0 ? "--scene EngineTest --set \"Name=s:a$(printf '\\377\\300')b\"" : "--scene EngineTest");
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        EXPECT_EQ(r.dump["settings"]["Name"]["value"], "a\uFFFD\uFFFDb");
    }
}

TEST_F(Runner, AStoreThatCannotBeOpenedWarnsAndTheGameStillRuns) {
    // Run passes this same path as --data-dir. SetUp creates just the folder above it, so the name
    // is free for a plain file, and the store can't make its folder there.
    std::ofstream((dir / "data").string()) << "a file where the data folder should be";
    auto r = Run(R"([{"at":0.2,"quit":true}])", "--scene EngineTest --set Coins=i:5");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_EQ(r.dump["store"]["status"], "memory only");
    EXPECT_NE(r.dump["store"]["message"].get<std::string>().find("unable to open"), std::string::npos);
    EXPECT_EQ(r.dump["objects"]["StoreNotice"]["active"], true);  // the on-screen warning
    // The value from --set still works for this run although it can't be saved.
    EXPECT_EQ(r.dump["settings"]["Coins"]["value"], 5);
    EXPECT_NE(r.stderrText.find("settings live in memory"), std::string::npos);
    std::ifstream f((dir / "data").string());
    std::string kept;
    std::getline(f, kept);
    EXPECT_EQ(kept, "a file where the data folder should be");  // nothing moved or written over
}

TEST_F(Runner, SameSeedAndScriptGiveTheSameEndState) {
    const std::string script = R"([{"at":0.5,"click":"Btn_Next"},{"at":2,"quit":true}])";
    auto a = Run(script, "--scene EngineTest");
    auto b = Run(script, "--scene EngineTest");
    ASSERT_EQ(a.exitCode, 0);
    // Both runs get --seed 1 from the fixture. Just the objects are compared, not the settings or
    // events.
    EXPECT_EQ(a.dump["objects"], b.dump["objects"]);
}

}  // namespace
