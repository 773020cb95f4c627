// The tuning-file template: a missing key keeps its built-in value; bad JSON, a value of the
// wrong kind or out of range, a group that is not an object (and, for a strict file, an
// unknown key) reject the whole file with one log line naming the file and the field, and the
// built-in values are used; the cache reads the file once; the help lists every key.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/core/EventLog.h"
#include "engine/core/Log.h"
#include "engine/core/TuningFile.h"

namespace {

// One member for each kind of value a table reads, plus a nested group and a list. The initial
// values are the built-in ones; their product, 2.5 x 3 = 7.5, is well under the limit that
// validate sets.
struct Sample {
    float speed = 2.5f;  // m/s, 0.1..10
    int count = 3;       // 1..9
    bool on = true;
    std::string label = "car";
    std::string layer = "Traffic";
    struct Look {
        glm::vec3 offset{1, 2, 3};  // m, each -5..5
        glm::vec4 tint{1, 0.5f, 0, 1};
    } look;
    std::vector<int> lanes{1, 2};  // each 0..3
};

rv::TuningFile<Sample> MakeTable(rv::TuningWording wording, bool strict = false) {
    // The lambda supplies the built-in values that missing keys and rejected files fall back on.
    rv::TuningFile<Sample> t("Sample", "tests/sample.json", [] { return Sample{}; });
    t.wording = wording;
    t.strict = strict;
    // Checks a rule across two fields that their own ranges cannot express: speed 10 and count 9
    // are each allowed, but together they give 90.
    t.validate = [](const Sample& s, std::string& error) {
        if (s.count * s.speed <= 50) return true;
        error = "count x speed is over 50";
        return false;
    };
    // Each call returns the table, so the keys can be chained. A dotted name is a key inside a
    // JSON object, and At joins the two member pointers that lead to it. AddName differs from Add
    // on a string in refusing empty text.
    t.Add("speed", &Sample::speed, 0.1f, 10.0f, "m/s")
        .Add("count", &Sample::count, 1, 9, "copies")
        .Add("on", &Sample::on, "switch")
        .Add("label", &Sample::label, "any text")
        .AddName("layer", &Sample::layer, "a layer name")
        .Add("look.offset", rv::At(&Sample::look, &Sample::Look::offset), -5, 5, "m")
        .Add("look.tint", rv::At(&Sample::look, &Sample::Look::tint), "RGBA");
    t.AddCustom(
        "lanes",
        [](const nlohmann::json& v, Sample& s, std::string& error) {
            // The comma expression sets the error text and then returns false.
            if (!v.is_array()) return error = "lanes is not a list", false;
            // Collected in a local list, so a bad entry halfway leaves s.lanes as it was.
            std::vector<int> lanes;
            for (const auto& e : v) {
                // The type test comes first, so get<int> runs only on integers.
                if (!e.is_number_integer() || e.get<int>() < 0 || e.get<int>() > 3)
                    return error = "a lane is not 0..3", false;
                lanes.push_back(e.get<int>());
            }
            s.lanes = lanes;
            return true;
        },
        [](const Sample& s) { return std::to_string(s.lanes.size()) + " lanes"; }, "[0..3, ...]",
        "lanes used");
    return t;
}

int LogLines() {
    int n = 0;
    // The comparison gives 0 or 1, so entries of other kinds add nothing.
    for (const auto& e : rv::EventLog::All()) n += e.kind == "log";
    return n;
}

std::string WriteFile(const std::string& name, const std::string& text) {
    const std::string path = testing::TempDir() + "/" + name + std::to_string(std::rand()) + ".json";
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // when the path is returned.
    std::ofstream(path) << text;
    return path;
}

TEST(TuningFile, AMissingKeyKeepsItsBuiltInValueAndAGoodFileIsTaken) {
    const auto table = MakeTable(rv::TuningWording::Plain);
    Sample s;
    std::string error;
    // The unknown key "extra" passes because this table is not strict, and the offset of -5 lies
    // on its limit, which is allowed.
    ASSERT_TRUE(
        table.Parse(R"({"speed": 4, "look": {"offset": [0, 0, -5]}, "lanes": [3], "extra": 1})", s, error))
        << error;
    EXPECT_EQ(s.speed, 4.0f);
    EXPECT_EQ(s.look.offset, glm::vec3(0, 0, -5));
    // The file's list replaces the built-in {1, 2}; it is not added to it.
    EXPECT_EQ(s.lanes, std::vector<int>{3});
    EXPECT_EQ(s.count, 3);                       // absent: the built-in value
    EXPECT_EQ(s.look.tint, Sample{}.look.tint);  // absent inside a group
    // A float limit written as the float 0.1f still takes the file's decimal 0.1.
    ASSERT_TRUE(table.Parse(R"({"speed": 0.1, "look": {"tint": [0, 0, 0]}})", s, error)) << error;
    EXPECT_EQ(s.speed, 0.1f);
    // The tint was given without a fourth channel, which is filled in as 1.
    EXPECT_EQ(s.look.tint, glm::vec4(0, 0, 0, 1));  // three channels: opaque
}

TEST(TuningFile, EachFaultRejectsTheWholeFileNamingTheField) {
    struct Case {
        rv::TuningWording wording;
        bool strict;
        const char* json;
        const char* error;  // exactly
    };
    using W = rv::TuningWording;
    // The same fault reads differently in each wording, so the texts are compared whole. The long
    // 0.10000000149011612 is the float 0.1f widened to a double. A group that is not an object is
    // reported as such by a plain table, but as an unknown key by a strict one.
    const Case cases[] = {
        {W::Plain, false, "[1]", "not a JSON object"},
        {W::Plain, false, R"({"speed": "fast"})", "speed is not a number"},
        {W::Plain, false, R"({"speed": 11})", "speed = 11 is outside 0.10000000149011612..10"},
        {W::Plain, false, R"({"count": 2.5})", "count is not an integer in 1..9"},
        {W::Plain, false, R"({"count": 4294967297})", "count is not an integer in 1..9"},  // not wrapped to 1
        {W::Plain, false, R"({"on": 1})", "on is not true or false"},
        {W::Plain, false, R"({"label": 5})", "label is not a string"},
        {W::Plain, false, R"({"layer": ""})", "layer is not a non-empty string"},
        {W::Plain, false, R"({"look": 3})", "look: not an object"},
        {W::Plain, false, R"({"look": {"offset": [0, 9, 0]}})",
         "look.offset is not [x, y, z] with each in -5..5"},
        {W::Plain, false, R"({"look": {"tint": [2, 0, 0]}})",
         "look.tint is not [r, g, b] or [r, g, b, a] with channels 0..1"},
        {W::Plain, false, R"({"lanes": [7]})", "a lane is not 0..3"},
        {W::Plain, false, R"({"speed": 10, "count": 9})", "count x speed is over 50"},
        {W::Range, false, R"({"speed": 1e300})", "speed is not a number in 0.1..10"},
        {W::Range, false, R"({"count": 0})", "count is not a whole number in 1..9"},
        {W::Range, false, R"({"on": "yes"})", "on is not true or false"},
        {W::Quoted, true, R"({"look": {"offset": "up"}})", "'look.offset' is not [x, y, z] in -5..5"},
        {W::Quoted, true, R"({"count": 10})", "'count' is not an integer in 1..9"},
        {W::Quoted, true, R"({"look": {"shine": 1}})", "unknown key 'look.shine'"},
        {W::Quoted, true, R"({"look": 1})", "unknown key 'look'"},
    };
    for (const Case& c : cases) {
        const auto table = MakeTable(c.wording, c.strict);
        Sample s;
        // Differs from the built-in 2.5, so a reset to the built-in values would show up as well
        // as a value taken from the file.
        s.speed = 7.0f;  // untouched on a rejection
        std::string error;
        EXPECT_FALSE(table.Parse(c.json, s, error)) << c.json;
        EXPECT_EQ(error, c.error) << c.json;
        EXPECT_EQ(s.speed, 7.0f) << c.json;
    }
}

TEST(TuningFile, AMissingOrBadFileGivesTheBuiltInValuesWithOneLogLine) {
    rv::Log::SetQuiet(true);
    const auto table = MakeTable(rv::TuningWording::Plain);
    struct Case {
        std::string path;
        std::string logPart;  // the file and the field (or the reason)
    };
    // The speed is valid and comes before the bad count, so a loader that stored fields as it went
    // would return 3 instead of 2.5.
    const std::string bad = WriteFile("sample_bad", R"({"speed": 3, "count": 12})");
    const std::string notJson = WriteFile("sample_notjson", "{speed");
    // The last text stops before the JSON parser's own words, which this test leaves open.
    const Case cases[] = {
        {"/nonexistent/sample.json",
         "Sample: cannot read '/nonexistent/sample.json' (not found); using the built-in values"},
        {bad, "Sample: '" + bad +
                  "' is bad, rejected (count is not an integer in 1..9); using the built-in values"},
        {notJson, "Sample: '" + notJson + "' is bad, rejected (not a JSON object (not valid JSON"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the count of one line belongs to this load alone.
        rv::EventLog::Clear();
        const Sample s = table.LoadFile(c.path);
        EXPECT_EQ(LogLines(), 1) << c.path;
        EXPECT_TRUE(rv::EventLog::Contains("log", c.logPart))
            << c.path << ": " << rv::EventLog::All().back().text;
        EXPECT_EQ(s.speed, 2.5f) << "no half-applied file: " << c.path;
        EXPECT_EQ(s.count, 3) << c.path;
    }
}

TEST(TuningFile, TheCacheReadsOnceUntilResetAndSetRunsThePrepareStep) {
    rv::Log::SetQuiet(true);
    auto table = MakeTable(rv::TuningWording::Plain);
    int prepared = 0;
    // Counts its runs and leaves a mark in label, so the test can see both how often it ran and
    // that its change was kept.
    table.prepare = [&prepared](Sample& s) {
        ++prepared;
        s.label = "prepared";
    };
    const std::string dir = testing::TempDir() + "/tuning" + std::to_string(std::rand());
    // Get(dir) reads the table's own path below dir, so the tests folder must exist there before
    // the file is written.
    std::system(("mkdir -p '" + dir + "/tests'").c_str());
    std::ofstream(dir + "/tests/sample.json") << R"({"count": 5})";
    EXPECT_EQ(table.Get(dir).count, 5);
    std::ofstream(dir + "/tests/sample.json") << R"({"count": 6})";
    EXPECT_EQ(table.Get(dir).count, 5);  // cached
    EXPECT_EQ(prepared, 1);
    table.ResetCached();
    // The reset makes this call read the rewritten file, which also runs prepare a second time.
    EXPECT_EQ(table.Get(dir).count, 6);
    Sample mine;
    mine.count = 8;
    table.Set(mine);
    EXPECT_EQ(table.Get(dir).count, 8);
    EXPECT_EQ(table.Get(dir).label, "prepared");
    // Two reads of the file and one Set; the calls answered from the cache add nothing.
    EXPECT_EQ(prepared, 3);
}

TEST(TuningFile, FromOutFillsInTheCallersValues) {
    auto table = MakeTable(rv::TuningWording::Plain);
    // Parsing now starts from the struct passed in rather than from the built-in values, so the
    // absent count stays 7 and does not become 3.
    table.fromOut = true;
    Sample s;
    s.count = 7;
    std::string error;
    ASSERT_TRUE(table.Parse(R"({"speed": 1})", s, error)) << error;
    EXPECT_EQ(s.count, 7);
    EXPECT_EQ(s.speed, 1.0f);
}

TEST(TuningFile, HelpAndToJsonComeFromTheTable) {
    const auto table = MakeTable(rv::TuningWording::Plain);
    const std::string help = table.Help();
    // rfind from position 0 can match only at the very start, so this tests for a prefix.
    EXPECT_EQ(help.rfind("tests/sample.json (Sample)\n", 0), 0u) << help;
    for (const char* part :
         {"speed = 2.5", "(0.1..10)  m/s", "count = 3", "(1..9)  copies", "on = true", "(true or false)",
          "label = \"car\"", "(text)", "(non-empty text)", "look.offset = [1, 2, 3]", "(each -5..5)",
          "look.tint = [1, 0.5, 0, 1]", "lanes = 2 lanes", "([0..3, ...])  lanes used"})
        EXPECT_NE(help.find(part), std::string::npos) << part << "\n" << help;
    const nlohmann::json j = table.ToJson(Sample{});
    EXPECT_EQ(j["look"]["offset"], nlohmann::json::parse("[1, 2, 3]"));
    EXPECT_EQ(j["speed"], 2.5);
    EXPECT_FALSE(j.contains("lanes"));  // a custom key has its own shape
    Sample again;
    std::string error;
    // The output can be read back by the same table, even though it has no lanes, because that key
    // is not required.
    EXPECT_TRUE(table.Parse(j.dump(), again, error)) << error;
}

// A list whose entries have keys of their own: each entry is read by a second table, the list
// must be present, the help lists the entries' keys under it, and `loaded` hears the path.
struct Wheel {
    float radius = 0.3f;  // m, 0.1..1
    int spokes = 5;       // 3..12
};
// Starts with one built-in wheel, so a file's list can be seen to replace it; loadedFrom is filled
// only by the table's loaded hook.
struct Axle {
    std::vector<Wheel> wheels{Wheel{}};
    std::string loadedFrom;
};

const rv::TuningFile<Wheel>& WheelTable() {
    // Built once, on the first call, and kept until the program ends, so the reference handed out
    // stays valid for the table that lists it as its entries.
    static const rv::TuningFile<Wheel> t = [] {
        rv::TuningFile<Wheel> w("Wheel", "", [] { return Wheel{}; });
        // Required applies to the key added just before it: an entry may leave out radius but not
        // spokes.
        w.Add("radius", &Wheel::radius, 0.1f, 1.0f, "m")
            .Add("spokes", &Wheel::spokes, 3, 12, "count")
            .Required();
        return w;
    }();
    return t;
}

rv::TuningFile<Axle> AxleTable() {
    rv::TuningFile<Axle> t("Axle", "tests/axle.json", [] { return Axle{}; });
    t.AddCustom(
         "wheels",
         [](const nlohmann::json& v, Axle& a, std::string& error) {
             if (!v.is_array()) return error = "wheels is not a list", false;
             std::vector<Wheel> wheels;
             for (const auto& e : v) {
                 // Starts from Wheel's initial values, so a key missing from one entry does not
                 // pick up the value of the entry before.
                 Wheel w;
                 if (!e.is_object()) return error = "a wheel is not an object", false;
                 // The entry table words its own error, which is passed on unchanged, without the
                 // entry's position in the list.
                 if (!WheelTable().ParseValue(e, w, error)) return false;
                 wheels.push_back(w);
             }
             // Reached only when all entries were good; until then the axle keeps its old list.
             a.wheels = wheels;
             return true;
         },
         [](const Axle& a) { return std::to_string(a.wheels.size()) + " wheels"; }, "[{...}, ...]",
         "the wheels")
        .Required()
        .Entries(WheelTable());
    // Receives the path the file was loaded from, which the parsed values alone could not tell.
    t.loaded = [](Axle& a, const std::string& path) { a.loadedFrom = path; };
    return t;
}

TEST(TuningFile, AListReadsEachEntryThroughItsOwnTable) {
    const auto table = AxleTable();
    Axle a;
    std::string error;
    // The first entry leaves out radius and gets 0.3; the second uses the upper limits 1 and 12,
    // which are allowed.
    ASSERT_TRUE(table.Parse(R"({"wheels": [{"spokes": 3}, {"radius": 1, "spokes": 12}]})", a, error))
        << error;
    ASSERT_EQ(a.wheels.size(), 2u);
    EXPECT_EQ(a.wheels[0].radius, 0.3f);
    EXPECT_EQ(a.wheels[1].spokes, 12);
    const std::pair<const char*, const char*> bad[] = {
        {"{}", "wheels is not a list"},  // a required custom key's reader words its absence
        {R"({"wheels": [{"radius": 0.5}]})", "spokes is missing"},
        {R"({"wheels": [{"spokes": 2}]})", "spokes is not an integer in 3..12"},
    };
    for (const auto& [json, why] : bad) {
        EXPECT_FALSE(table.Parse(json, a, error)) << json;
        EXPECT_EQ(error, why) << json;
    }
    // The help shows the built-in axle with its one wheel, and the entry table's keys below it
    // with [] in the name.
    const std::string help = table.Help();
    for (const char* part :
         {"wheels = 1 wheels", "wheels[].radius = 0.3", "(0.1..1)  m", "wheels[].spokes = 5"})
        EXPECT_NE(help.find(part), std::string::npos) << part << "\n" << help;
    rv::Log::SetQuiet(true);
    const std::string path = WriteFile("axle", R"({"wheels": [{"spokes": 4}]})");
    EXPECT_EQ(table.LoadFile(path).loadedFrom, path);
    // The hook also runs when the file cannot be read, and it hears the path that was asked for.
    EXPECT_EQ(table.LoadFile("/nonexistent/axle.json").loadedFrom, "/nonexistent/axle.json");
}

}  // namespace
