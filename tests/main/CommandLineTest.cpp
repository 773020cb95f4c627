// The command line reads --name=value as --name value, and refuses a value on a switch.
#include <gtest/gtest.h>

#include <vector>

#include "main/CommandLine.h"

namespace {

bool ParseArgs(std::vector<const char*> args, app::CommandLine& cl, std::string& error) {
    // Parse gets the arguments as main would, with the program's name first.
    args.insert(args.begin(), "roadvane");
    return app::CommandLine::Parse(static_cast<int>(args.size()), args.data(), cl, error);
}

TEST(CommandLine, AttachedValuesReadAsSeparateOnes) {
    app::CommandLine cl;
    std::string error;
    // An attached value may be empty: --dump= gives "" and does not swallow the --help=tuning that
    // follows.
    ASSERT_TRUE(ParseArgs({"--frames=3", "--data-dir=/tmp/a=b", "--set=Coins=i:5", "--window=640x480",
                           "--scene", "Level1", "--dump=", "--help=tuning"},
                          cl, error))
        << error;
    EXPECT_EQ(cl.frames, 3);
    EXPECT_EQ(cl.dataDir, "/tmp/a=b");  // only the first '=' splits
    ASSERT_EQ(cl.sets.size(), 1u);
    // Two splits take place: --set=Coins=i:5 first yields the value Coins=i:5, which then parts
    // into the key Coins and the integer 5.
    EXPECT_EQ(cl.sets[0].key, "Coins");
    EXPECT_EQ(cl.sets[0].integer, 5);
    EXPECT_EQ(cl.windowWidth, 640);
    EXPECT_EQ(cl.scene, "Level1");
    EXPECT_EQ(cl.dump, "");
    EXPECT_EQ(cl.helpTopic, "tuning");
}

TEST(CommandLine, BadAttachedValuesAreRefused) {
    struct Case {
        const char* arg;
        const char* reason;
    };
    // The '=' alone counts as a value, so --no-ads= is refused though nothing follows it. For
    // --bogus=1 the message names the argument without its value.
    for (const Case& c :
         {Case{"--frames=x", "whole number"}, Case{"--headless=1", "takes no value"},
          Case{"--no-ads=", "takes no value"}, Case{"--bogus=1", "unknown argument '--bogus'"},
          Case{"--help=keys", "one topic"}, Case{"--seed=-1", "whole number"}}) {
        app::CommandLine cl;
        std::string error;
        EXPECT_FALSE(ParseArgs({c.arg}, cl, error)) << c.arg;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.arg << ": " << error;
    }
}

}  // namespace
