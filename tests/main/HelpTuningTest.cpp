// `roadvane --help tuning` lists every tuning file with its keys, defaults and ranges.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/core/TuningFile.h"
#include "main/CommandLine.h"
#include "main/TuningRegistry.h"
#include "tests/main/GameCommand.h"

namespace {

// Runs the game through the shell and returns what it wrote to standard output; standard error
// goes to /dev/null, so warnings can't mix with the help text. `code` gets the exit status. If the
// pipe can't be opened it is left as the caller set it, which is why the first caller starts it at
// -1.
std::string Output(const std::string& args, int& code) {
    std::string out;
    FILE* p = popen((rvtest::GameCommand() + " " + args + " 2>/dev/null").c_str(), "r");
    if (!p) return out;
    char buf[4096];
    // fread returns 0 at the end of the output, and a short last read appends just its n bytes.
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    const int status = pclose(p);
    // A program ended by a signal has no exit status, so -1 stands for it and can't equal the
    // expected 0.
    code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

TEST(HelpTuning, ListsEveryTuningFileWithAKnownKeyAndItsRange) {
    int code = -1;
    const std::string out = Output("--help tuning", code);
    EXPECT_EQ(code, 0);
    struct Case {
        const char* file;
        const char* line;  // a key with its default and range
    };
    // `file` and `line` are searched for separately in the whole text, so a row does not prove
    // that the key stands under that heading. locations/catalog.json appears under two titles
    // because two catalogues read their own keys from it.
    const Case cases[] = {
        {"highway/RunTuning.json (RunTuning)", "coinValue = 5"},
        {"highway/RunTuning.json", "(0.01..1)  s per step of the revive offer's fill bar"},
        {"highway/HWY_Properties.json (HWY_Properties)", "(0.05..4)  game time scale"},
        {"highway/TrafficTuning.json (TrafficTuning)", "(3..40)  pieces in the endless road"},
        {"highway/HeadingAssist.json (HeadingAssist)", "(0.1..2)  s from let-go"},
        {"zombie/ZombieTuning.json (ZombieTuning)", "(0..20)  roadside zombie lunging"},
        {"cameras/rigs.json (Camera rigs)", "chase.feel.speedFovBoost = 8"},
        {"ui/style.json (UiStyle)", "speedometer.maxKmh = 240"},
        {"app/addresses.json (AppAddresses)", "storeHost = \"https://play.google.com\""},
        {"ads/config.json (AdsConfig)", "admob.advertSeconds = 5"},
        {"locations/catalog.json (Location catalogue)", "locations[].look.fogEnd = 380"},
        {"locations/catalog.json (Location catalogue)", "(0..10000)  m, fully fogged beyond"},
        {"locations/catalog.json (Location catalogue)", "locations[].land.ground = \"#7aa84e\""},
        {"menus/garage.json (menu catalogue)", "cars[].price = 0"},
        {"locations/catalog.json (menu catalogue)", "locations[].picture = \"\""},
        {"progress/economy.json (Economy)", "engine.basePrice = 400"},
    };
    for (const Case& c : cases) {
        EXPECT_NE(out.find(c.file), std::string::npos) << c.file;
        EXPECT_NE(out.find(c.line), std::string::npos) << c.line;
    }
    EXPECT_NE(out.find("(0..1000)  coins earned per road coin"), std::string::npos);
    // Every registered file, whole.
    for (const rv::TuningFileBase* file : app::TuningRegistry::All())
        EXPECT_NE(out.find(file->Help()), std::string::npos) << file->File();
    // The plain help points at the topic and does not list the keys.
    const std::string plain = Output("--help", code);
    EXPECT_EQ(code, 0);
    EXPECT_NE(plain.find("--help tuning"), std::string::npos);
    // coinValue is a key the tuning text must contain, so its absence here shows that the plain
    // help leaves the keys out.
    EXPECT_EQ(plain.find("coinValue"), std::string::npos);
}

TEST(HelpTuning, EveryKeyHasADescription) {
    // The fixed count keeps the loop below from passing on an empty registry; registering another
    // file means raising it.
    ASSERT_EQ(app::TuningRegistry::All().size(), 15u);
    for (const rv::TuningFileBase* file : app::TuningRegistry::All()) {
        const std::string help = file->Help();
        size_t from = help.find('\n') + 1;  // past the file's own line
        for (size_t end; (end = help.find('\n', from)) != std::string::npos; from = end + 1) {
            const std::string key = help.substr(from, end - from);
            // The last ")  " is taken, so brackets earlier in the line do no harm. In "coinValue =
            // 5  (0..1000)  coins earned per road coin" it is found at 23, the description starts
            // at 26 and the length is 52, so the check below holds. With no description the length
            // would be 26 and it would fail.
            const size_t close = key.rfind(")  ");  // "key = default  (range)  description"
            ASSERT_NE(close, std::string::npos) << file->File() << ": " << key;
            EXPECT_GT(key.size(), close + 3) << file->File() << ": " << key;
        }
    }
}

TEST(HelpTuning, TheTopicIsParsedAfterHelp) {
    const char* argv[] = {"roadvane", "--help", "tuning"};
    app::CommandLine cl;
    std::string error;
    ASSERT_TRUE(app::CommandLine::Parse(3, argv, cl, error)) << error;
    EXPECT_TRUE(cl.help);
    EXPECT_EQ(cl.helpTopic, "tuning");
    // A word starting with dashes after --help is not taken as the topic: --headless is still
    // parsed as its own option and the topic stays empty.
    const char* plain[] = {"roadvane", "--help", "--headless"};
    app::CommandLine cl2;
    ASSERT_TRUE(app::CommandLine::Parse(3, plain, cl2, error)) << error;
    EXPECT_TRUE(cl2.help && cl2.headless);
    EXPECT_TRUE(cl2.helpTopic.empty());
}

}  // namespace
