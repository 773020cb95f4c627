/*
 * Feeds level text to the parking level loader and checks that only levels passing
 * LevelDatabase::Check come out, whatever goes in. The text comes from the game's own file, from
 * short inline JSON, from files written to the temporary directory and from randomly damaged
 * copies of the game file. Check returns an empty optional for a good level. Rejections are read
 * from the event log, which outlives a single test, so each test notes the log's size first and
 * joins only the entries added after it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "engine/core/EventLog.h"
#include "engine/core/Log.h"
#include "game/modes/parking/LevelDatabase.h"

using namespace game;

namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string and no error, so callers have to notice that themselves.
std::string GameFile() {
    std::ifstream in(std::string(ROADVANE_SOURCE_DIR) + "/assets/parking/levels.json", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

TEST(LevelDatabase, TheGameFileHasFortyGoodLevelsAndItsTiltSteps) {
    const LevelDatabase db = LevelDatabase::FromText(GameFile());
    EXPECT_GE(db.Count(), 40);
    EXPECT_FALSE(db.configuration.collisionData.empty());
    for (const Level& l : db.levels) EXPECT_FALSE(LevelDatabase::Check(l).has_value()) << l.name;
}

TEST(LevelDatabase, ABadLevelIsSkippedWithALineNamingItAndTheRestLoad) {
    rv::Log::SetQuiet(true);
    const size_t before = rv::EventLog::All().size();
    // Each bad entry has its own defect. The cars of "Overlap" cover rows 0..1 and 1..2 of column
    // 0 and share cell (0,1); "Outside" has a car of 9 cells in a lot of 4; 4000000000 does not
    // fit a 32-bit int. The bare 17 has no name, so its line uses its position in the array, #6.
    const LevelDatabase db = LevelDatabase::FromText(R"({"levels":[
      {"name":"Good","size":[4,4],"cars":[{"at":[0,0],"angle":0,"size":[1,2]}]},
      {"name":"Overlap","size":[4,4],"cars":[{"at":[0,0],"angle":0,"size":[1,2]},{"at":[0,1],"angle":0,"size":[1,2]}]},
      {"name":"Outside","size":[4,4],"cars":[{"at":[3,0],"angle":90,"size":[1,9]}]},
      {"name":"Angle","size":[4,4],"cars":[{"at":[1,1],"angle":45,"size":[1,2]}]},
      {"name":"Types","size":"big","cars":[]},
      {"name":"Huge","size":[4000000000,4],"cars":[{"at":[0,0],"angle":0,"size":[1,2]}]},
      17,
      {"name":"AlsoGood","size":[5,5],"cars":[{"at":[1,1],"angle":180,"size":[1,2]}],"obstacles":[{"at":[3,3],"size":[1,1]}]}
    ]})");
    // Fatal on a wrong count, because the next lines index both levels.
    ASSERT_EQ(db.Count(), 2);
    EXPECT_EQ(db.levels[0].name, "Good");
    EXPECT_EQ(db.levels[1].name, "AlsoGood");
    // One past the end and a negative index both give null instead of reading outside the list.
    EXPECT_EQ(db.Get(2), nullptr);
    EXPECT_EQ(db.Get(-1), nullptr);
    std::string lines;
    const auto& events = rv::EventLog::All();
    for (size_t i = before; i < events.size(); ++i) lines += events[i].text + "\n";
    for (const char* name : {"Overlap", "Outside", "Angle", "Types", "Huge", "#6"})
        EXPECT_NE(lines.find(std::string("Parking level ") + name), std::string::npos) << name << "\n"
                                                                                       << lines;
}

TEST(LevelDatabase, AnUnreadableOrLevellessFileGivesAnEmptyDatabaseWithALineNamingIt) {
    rv::Log::SetQuiet(true);
    const std::string missing = testing::TempDir() + "/no_such_levels.json";
    const std::string bad = testing::TempDir() + "/levelless_levels.json";
    const std::string good = testing::TempDir() + "/one_good_level.json";
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // LoadFile opens it.
    std::ofstream(bad) << R"({"configuration": {}})";
    std::ofstream(good)
        << R"({"levels":[{"name":"Bent","size":[4,4],"cars":[{"at":[0,0],"angle":7,"size":[1,2]}]},
      {"name":"Good","size":[4,4],"cars":[{"at":[0,0],"angle":0,"size":[1,2]}]}]})";
    // A file that is absent and one that is valid JSON without levels must give the same result:
    // no levels, and a line with the path.
    for (const std::string& path : {missing, bad}) {
        const size_t before = rv::EventLog::All().size();
        EXPECT_EQ(LevelDatabase::LoadFile(path).Count(), 0) << path;
        std::string lines;
        const auto& events = rv::EventLog::All();
        for (size_t i = before; i < events.size(); ++i) lines += events[i].text + "\n";
        EXPECT_NE(lines.find("Parking level database"), std::string::npos) << lines;
        EXPECT_NE(lines.find(path), std::string::npos) << lines;
        EXPECT_NE(lines.find("no levels loaded"), std::string::npos) << lines;
    }
    const LevelDatabase db = LevelDatabase::LoadFile(good);
    // The counterpart: one bad level in a readable file (angle 7) costs only that level.
    ASSERT_EQ(db.Count(), 1);
    EXPECT_EQ(db.levels[0].name, "Good");
}

TEST(LevelDatabase, AMutatedLevelFileNeverCrashesTheLoader) {
    rv::Log::SetQuiet(true);
    const std::string original = GameFile();
    // Without this, an unread file would make all 400 rounds pass on empty text.
    ASSERT_FALSE(original.empty());
    // A fixed seed repeats the same damage on every run, so the round number in a failure is
    // enough to find the text again.
    std::mt19937 rng(17);
    // Mostly JSON's own characters, so that many edits change the structure and not just a name; a
    // control byte and a byte that is invalid in UTF-8 are added. The draws below use sizeof - 1
    // to leave out the terminating zero.
    const char tokens[] = "{}[],:\"-0123456789.eE truefalsn\\\x01\xff";
    for (int round = 0; round < 400; ++round) {
        std::string s = original;
        const int edits = 1 + static_cast<int>(rng() % 12);
        // A cut or truncation at position 0 can empty the string, and the modulo below would then
        // divide by zero.
        for (int e = 0; e < edits && !s.empty(); ++e) {
            const size_t at = rng() % s.size();
            switch (rng() % 4) {
                case 0: s[at] = tokens[rng() % (sizeof(tokens) - 1)]; break;  // flip a byte
                // erase stops at the end of the string, so a length reaching past it is fine.
                case 1: s.erase(at, 1 + rng() % 40); break;                   // cut a piece
                case 2: s.insert(at, std::string(1 + rng() % 3, tokens[rng() % (sizeof(tokens) - 1)])); break;
                default: s.resize(at); break;  // a truncated file
            }
        }
        const LevelDatabase db = LevelDatabase::FromText(s);
        // Damaged text may still hold levels, and their number is not checked; those that load
        // must be valid.
        for (const Level& l : db.levels)
            ASSERT_FALSE(LevelDatabase::Check(l).has_value()) << "round " << round;
    }
    // Numbers of the wrong kinds where numbers belong.
    for (const char* bad : {R"({"levels":[{"size":[4.5,4],"cars":[]}]})",
                            R"({"levels":[{"size":[4,4],"cars":[{"at":[1e300,0]}]}]})",
                            R"({"levels":[{"size":[4,4],"cars":[{"at":[0,0],"size":[1,2],"angle":-9e18}]}]})",
                            R"({"levels":{}})", R"([])", R"(null)", ""})
        EXPECT_EQ(LevelDatabase::FromText(bad).Count(), 0) << bad;
}
