// The location catalogue's looks: the shipped file holds the built-in looks, an entry changes
// only what it names, a bad entry keeps its built-in look with one log line naming the file
// and the field, and a file without a list of locations gives the built-in four.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/EventLog.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/catalog/LocationLooks.h"

using namespace game;

namespace {

using content::ScenerySet;

// Adds one for each event of kind "log" and skips the other kinds. The total runs since the last
// Clear, so a test clears the log before the call it wants to measure.
int LogLines() {
    int n = 0;
    for (const auto& e : rv::EventLog::All()) n += e.kind == "log";
    return n;
}

// Compares field by field and exactly, floats included, so a value from the file must parse to the
// very number built in. The checks are non-fatal, so one run reports each field that differs. A
// field added to LocationLook has to be added here as well, or a difference in it goes unnoticed.
void ExpectSame(const LocationLook& a, const LocationLook& b, const std::string& what) {
    EXPECT_EQ(a.style.scenery, b.style.scenery) << what;
    EXPECT_EQ(a.style.ground, b.style.ground) << what;
    EXPECT_EQ(a.style.verge, b.style.verge) << what;
    EXPECT_EQ(a.style.asphalt, b.style.asphalt) << what;
    EXPECT_EQ(a.style.tunnelConcrete, b.style.tunnelConcrete) << what;
    EXPECT_EQ(a.style.tunnelWarmth, b.style.tunnelWarmth) << what;
    EXPECT_EQ(a.style.skyHorizon, b.style.skyHorizon) << what;
    EXPECT_EQ(a.style.skyZenith, b.style.skyZenith) << what;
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
    // Lines logged while quiet still reach EventLog, which the line counts depend on.
    rv::Log::SetQuiet(true);
    rv::EventLog::Clear();
    const auto shipped = LocationLooks::LoadFile(rv::Application::dataPath() + "/locations/catalog.json");
    EXPECT_EQ(LogLines(), 0) << "the shipped file must load cleanly";
    const auto built = LocationLooks::BuiltIns();
    // An assert, because the loop below indexes both lists by the same position.
    ASSERT_EQ(shipped.size(), built.size());
    for (size_t i = 0; i < built.size(); ++i)
        ExpectSame(shipped[i], built[i], "location " + std::to_string(i));
    // The look's sky and fog colours are the land's (the file does not repeat them).
    EXPECT_EQ(built[2].fogColor, built[2].skyHorizon);
    // The position in the list decides the location: 0 is the city, 1 the snow, 2 the desert and 3
    // the forest.
    EXPECT_EQ(built[2].style.scenery, ScenerySet::Desert);
    EXPECT_TRUE(built[0].tunnels);
    EXPECT_FALSE(built[1].tunnels);
    // Each location its own sky: overcast snow, a nearly clear desert, clouds elsewhere
    // in places of their own.
    EXPECT_GT(built[1].cloudCover, built[0].cloudCover);
    EXPECT_LT(built[2].cloudCover, built[0].cloudCover);
    for (size_t i = 1; i < built.size(); ++i) EXPECT_NE(built[i].cloudSeed, built[i - 1].cloudSeed);
}

// Takes the entries as bare JSON separated by commas and adds the list and the object around them,
// so "{}, {}" becomes a catalogue of two locations.
std::string Catalogue(const std::string& entries) { return R"({"locations": [)" + entries + "]}"; }

TEST(LocationLooks, AnEntryChangesOnlyWhatItNames) {
    LocationLooks::Looks looks;
    std::string error;
    std::vector<std::string> problems;
    // Covers five positions: a name alone, a look that changes some fields, two empty entries, and
    // a fifth with both land and look. Land colours are written as "#RRGGBB" text, look colours as
    // three numbers.
    ASSERT_TRUE(LocationLooks::Parse(Catalogue(R"({"name": "Locations/City"},
                     {"look": {"fogEnd": 500, "skyTop": [0.1, 0.2, 0.3], "tunnels": true, "cloudCover": 0.25,
                               "cloudColor": [0.5, 0.6, 0.7], "sunSize": 0.1, "cloudSeed": 12}},
                     {}, {},
                     {"land": {"scenery": "snow", "ground": "#102030", "tunnelWarmth": 1.2, "skyHorizon": "#ffffff"},
                      "look": {"fogStart": 10, "fogEnd": 90}})"),
                                     looks, error, problems))
        << error;
    EXPECT_TRUE(problems.empty());
    // Empty entries still take their place in the list. Dropping them would shift the later
    // locations onto the wrong built-in looks.
    ASSERT_EQ(looks.size(), 5u);
    const auto built = LocationLooks::BuiltIns();
    EXPECT_EQ(looks[1].cloudCover, 0.25f);
    EXPECT_EQ(looks[1].cloudColor, glm::vec3(0.5f, 0.6f, 0.7f));
    EXPECT_EQ(looks[1].sunSize, 0.1f);
    EXPECT_EQ(looks[1].cloudSeed, 12.0f);
    EXPECT_EQ(looks[1].fogEnd, 500.0f);
    EXPECT_EQ(looks[1].skyTop, glm::vec3(0.1f, 0.2f, 0.3f));
    EXPECT_TRUE(looks[1].tunnels);
    // Only fogEnd was named, so the start of the fog stays the snow's own.
    EXPECT_EQ(looks[1].fogStart, built[1].fogStart);
    EXPECT_EQ(looks[1].style.scenery, ScenerySet::Snow);
    ExpectSame(looks[0], built[0], "city untouched");
    ExpectSame(looks[3], built[3], "forest untouched");
    // A location beyond the shipped four starts from the city and takes its land's sky.
    const LocationLook& fifth = looks[4];
    EXPECT_EQ(fifth.style.scenery, ScenerySet::Snow);
    EXPECT_EQ(fifth.style.ground, 0x102030u);
    EXPECT_EQ(fifth.style.verge, built[0].style.verge);
    EXPECT_EQ(fifth.style.tunnelWarmth, 1.2f);
    // The land's "#ffffff" becomes 1.0 in each channel and is used for the sky's horizon and for
    // the fog, since this look names neither.
    EXPECT_EQ(fifth.skyHorizon, glm::vec3(1.0f));
    EXPECT_EQ(fifth.fogColor, glm::vec3(1.0f));
    // The land gives no skyZenith, so the top of the sky stays as it is in the city.
    EXPECT_EQ(fifth.skyTop, built[0].skyTop);
    EXPECT_EQ(fifth.fogEnd, 90.0f);
    EXPECT_EQ(fifth.sunEuler, built[0].sunEuler);
}

TEST(LocationLooks, ALandRepaintsOnlyTheSkyColoursTheLookLeavesOut) {
    LocationLooks::Looks looks;
    std::string error;
    std::vector<std::string> problems;
    // The land offers both sky colours and the look names two of the three that could follow them.
    // Only skyHorizon is left to the land, so the result does not depend on which of the two comes
    // last.
    ASSERT_TRUE(LocationLooks::Parse(Catalogue(R"({"land": {"skyHorizon": "#ffffff", "skyZenith": "#000000"},
                      "look": {"skyTop": [0.1, 0.2, 0.3], "fogColor": [0.4, 0.5, 0.6]}})"),
                                     looks, error, problems))
        << error;
    // The message is only evaluated when the assert fails, and then problems has a first element.
    ASSERT_TRUE(problems.empty()) << problems[0];
    EXPECT_EQ(looks[0].skyTop, glm::vec3(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(looks[0].fogColor, glm::vec3(0.4f, 0.5f, 0.6f));
    EXPECT_EQ(looks[0].skyHorizon, glm::vec3(1.0f)) << "not named by the look: the land's";
}

TEST(LocationLooks, ABadEntryKeepsItsBuiltInLookAndNamesTheField) {
    // The entry is the raw JSON put at position 1. The second text only has to occur somewhere in
    // the reported problem, so the rest of the wording can change freely.
    struct Case {
        const char* entry;
        const char* errorPart;
    };
    // Covers wrong types, unknown names, malformed colours, lists of the wrong length and numbers
    // out of range. Some limits depend on another field: a fogEnd of 200 is in itself acceptable
    // but is refused after a fogStart of 300.
    const Case cases[] = {
        {"3", "locations[1].is not an object"},
        {R"({"look": 3})", "locations[1].look is not an object"},
        {R"({"land": []})", "locations[1].land is not an object"},
        {R"({"land": {"scenery": "moon"}})", "locations[1].land.scenery"},
        {R"({"land": {"ground": "#12345"}})", "locations[1].land.ground"},
        {R"({"land": {"verge": [1, 1, 1]}})", "locations[1].land.verge"},
        {R"({"land": {"asphalt": "#zz0000"}})", "locations[1].land.asphalt"},
        {R"({"land": {"tunnelWarmth": 3}})", "locations[1].land.tunnelWarmth"},
        {R"({"look": {"sunIntensity": 9}})", "locations[1].look.sunIntensity"},
        {R"({"look": {"ambient": [0.5, 0.5]}})", "locations[1].look.ambient"},
        {R"({"look": {"sunColor": [0.5, "x", 0.5]}})", "locations[1].look.sunColor"},
        {R"({"look": {"fogStart": 300, "fogEnd": 200}})", "locations[1].look.fogEnd"},
        {R"({"look": {"tunnels": 1}})", "locations[1].look.tunnels"},
        {R"({"look": {"sunEuler": [0, 400, 0]}})", "locations[1].look.sunEuler"},
        {R"({"look": {"cloudCover": 1.5}})", "locations[1].look.cloudCover"},
        {R"({"look": {"cloudCover": "lots"}})", "locations[1].look.cloudCover"},
        {R"({"look": {"cloudColor": [1, 1]}})", "locations[1].look.cloudColor"},
        {R"({"look": {"sunSize": 0.5}})", "locations[1].look.sunSize"},
        {R"({"look": {"cloudSeed": -1}})", "locations[1].look.cloudSeed"},
        // Half an entry is never applied: a good land before a bad look is dropped too.
        {R"({"land": {"scenery": "desert"}, "look": {"fogEnd": -5}})", "locations[1].look.fogEnd"},
        // Of two faults the one read first is named: land before look, the look before the weather.
        {R"({"land": {"ground": "#1"}, "look": 3})", "locations[1].land.ground"},
        {R"({"look": {"fogStart": 300, "fogEnd": 200}, "weather": "hail"})", "locations[1].look.fogEnd"},
    };
    const auto built = LocationLooks::BuiltIns();
    for (const Case& c : cases) {
        LocationLooks::Looks looks;
        std::string error;
        std::vector<std::string> problems;
        // The bad entry sits between a good one and an empty one, and Parse still returns true: a
        // faulty entry goes into problems, while error and a false result are kept for a file that
        // cannot be used at all.
        ASSERT_TRUE(
            LocationLooks::Parse(Catalogue(std::string(R"({"look": {"fogEnd": 999}},)") + c.entry + ", {}"),
                                 looks, error, problems))
            << c.entry << " -> " << error;
        // The bad entry keeps its place, so the entry after it still matches its own location.
        ASSERT_EQ(looks.size(), 3u) << c.entry;
        // Reading an entry stops at its first fault, so an entry with two faults still gives a
        // single line.
        ASSERT_EQ(problems.size(), 1u) << c.entry;
        EXPECT_NE(problems[0].find(c.errorPart), std::string::npos) << c.entry << " -> " << problems[0];
        EXPECT_EQ(looks[0].fogEnd, 999.0f) << "the good entry before it still applies";
        ExpectSame(looks[1], built[1], c.entry);
    }
}

TEST(LocationLooks, AFileWithoutAListOfLocationsIsRefused) {
    std::string many;
    // Builds one entry more than the limit, with a comma before each except the first: three
    // entries would read "{},{},{}".
    for (int i = 0; i < LocationLooks::kMaxLocations + 1; ++i) many += i ? ",{}" : "{}";
    // In order: a list at the top level, broken JSON, no "locations" key, "locations" as an
    // object, an empty list, and too many entries.
    const std::string cases[] = {
        "[1, 2]",       "{nope", R"({"City": {}})", R"({"locations": {}})", R"({"locations": []})",
        Catalogue(many)};
    for (const std::string& text : cases) {
        LocationLooks::Looks looks = LocationLooks::BuiltIns();
        // A marker that differs from the built-in value. If Parse wrote to looks before it had
        // accepted the file, the 7 or the size of four would be lost.
        looks[0].fogStart = 7;  // untouched on refusal
        std::string error;
        std::vector<std::string> problems;
        EXPECT_FALSE(LocationLooks::Parse(text, looks, error, problems)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(looks[0].fogStart, 7.0f) << text;
        EXPECT_EQ(looks.size(), 4u) << text;
    }
}

TEST(LocationLooks, ABadOrMissingFileOrEntryLogsOneLineNamingTheFile) {
    rv::Log::SetQuiet(true);
    const std::string dir = testing::TempDir() + "/looks_" + std::to_string(std::rand());
    const std::string bad = dir + "_bad.json", entry = dir + "_entry.json";
    // The temporary stream is closed at the end of the statement, so the whole text is on disk
    // before LoadFile opens it.
    std::ofstream(bad) << R"({"City": {"fogEnd": 999}})";
    std::ofstream(entry) << Catalogue(R"({"look": {"fogEnd": 999}}, {"look": {"fogStart": -1}})");
    const auto built = LocationLooks::BuiltIns();
    // The first path holds valid JSON without a list of locations, the second does not exist. Both
    // must end in the same way: one line, and the built-in looks.
    for (const std::string& path : {bad, std::string("/nonexistent/catalog.json")}) {
        // Cleared for each path, so that the count of one belongs to this load alone.
        rv::EventLog::Clear();
        const auto looks = LocationLooks::LoadFile(path);
        EXPECT_EQ(LogLines(), 1) << path;
        EXPECT_TRUE(rv::EventLog::Contains("log", "built-in values")) << path;
        EXPECT_TRUE(rv::EventLog::Contains("log", path)) << path;
        ASSERT_EQ(looks.size(), built.size());
        ExpectSame(looks[0], built[0], "no half-applied file");
    }
    rv::EventLog::Clear();
    const auto looks = LocationLooks::LoadFile(entry);
    EXPECT_EQ(LogLines(), 1);
    EXPECT_TRUE(rv::EventLog::Contains("log", entry));
    EXPECT_TRUE(rv::EventLog::Contains("log", "locations[1].look.fogStart"));
    // Two looks and not four: the file itself was accepted, so its list sets the number of
    // locations, even though one entry fell back to its built-in look.
    ASSERT_EQ(looks.size(), 2u);
    EXPECT_EQ(looks[0].fogEnd, 999.0f);
    ExpectSame(looks[1], built[1], "the bad entry");
}

}  // namespace
