// The shared JSON readers: a documented boundary is accepted (float limits included), a value
// of the wrong type or shape or past its range is refused with the field named and the
// target left alone, and an absent field passes untouched.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/core/EventLog.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"

namespace {

using nlohmann::json;
using rv::JsonFile;

// Valid JSON of another kind, broken text and empty text must all end in the same refusal, so a
// caller has one case to handle.
TEST(JsonFile, ParseObjectRefusesAnythingButAnObject) {
    std::string error;
    EXPECT_TRUE(JsonFile::ParseObject(R"({"a": 1})", error)) << error;
    for (const char* text : {"[1, 2]", "3", "\"x\"", "{nope", ""}) {
        error.clear();
        EXPECT_FALSE(JsonFile::ParseObject(text, error)) << text;
        // rfind with position 0 can match only at the start, so this is a starts-with test that
        // leaves the rest of the message free to change.
        EXPECT_EQ(error.rfind("not a JSON object", 0), 0u) << text << " -> " << error;
    }
}

// The return value says whether the field was acceptable, not what it holds, so each check looks
// at b as well.
TEST(JsonFile, ReadBoolTakesOnlyTrueOrFalse) {
    const json j = json::parse(R"({"on": true, "off": false, "one": 1, "word": "true", "none": null})");
    bool b = false;
    std::string error;
    EXPECT_TRUE(JsonFile::ReadBool(j, "on", b, error) && b);
    EXPECT_TRUE(JsonFile::ReadBool(j, "off", b, error) && !b);
    // The read of "off" left b false. Setting it to true means that an absent field or a refusal
    // that wrote a default would show.
    b = true;
    EXPECT_TRUE(JsonFile::ReadBool(j, "absent", b, error) && b);
    // An explicit null is refused, unlike a key that is not there at all.
    for (const char* key : {"one", "word", "none"}) {
        error.clear();
        EXPECT_FALSE(JsonFile::ReadBool(j, key, b, error)) << key;
        EXPECT_EQ(error, std::string(key) + " is not true or false");
        EXPECT_TRUE(b) << "untouched on refusal: " << key;
    }
}

TEST(JsonFile, ReadStringTakesOnlyText) {
    const json j = json::parse(R"({"id": "ca-app-pub", "empty": "", "num": 7, "list": ["a"], "none": null})");
    std::string s = "kept";
    std::string error;
    EXPECT_TRUE(JsonFile::ReadString(j, "id", s, error) && s == "ca-app-pub");
    // An empty string is a real value and overwrites the target; only a missing key keeps the old
    // text.
    EXPECT_TRUE(JsonFile::ReadString(j, "empty", s, error) && s.empty());
    s = "kept";
    EXPECT_TRUE(JsonFile::ReadString(j, "absent", s, error) && s == "kept");
    for (const char* key : {"num", "list", "none"}) {
        error.clear();
        EXPECT_FALSE(JsonFile::ReadString(j, key, s, error)) << key;
        EXPECT_EQ(error, std::string(key) + " is not a string");
        EXPECT_EQ(s, "kept") << "untouched on refusal: " << key;
    }
}

TEST(JsonFile, ReadVecTakesExactlyItsNumbersEachInRange) {
    struct Case {
        const char* value;
        bool ok;
        glm::vec3 want;
    };
    // Range 0.1..2 per component: both ends, and the float 0.1f a tool may have written.
    const Case cases[] = {
        {"[0.1, 2, 1]", true, {0.1f, 2.0f, 1.0f}},
        {"[0.10000000149011612, 2.0000001, 1]", true, {0.1f, 2.0f, 1.0f}},
        {"[0.09, 1, 1]", false, {}},
        {"[1, 2.01, 1]", false, {}},
        {"[1, 1]", false, {}},
        {"[1, 1, 1, 1]", false, {}},
        {"[1, \"1\", 1]", false, {}},
        {"[1, null, 1]", false, {}},
        {"1", false, {}},
        {"{\"x\": 1}", false, {}},
    };
    // -5 lies outside 0.1..2, so no accepted case can produce it and the untouched check cannot
    // pass by accident.
    const glm::vec3 before{-5.0f};
    for (const Case& c : cases) {
        // The case's text is spliced in as raw JSON, so a case can have any shape: "[1, 1]"
        // becomes {"pos": [1, 1]}.
        const json j = json::parse(std::string(R"({"pos": )") + c.value + "}");
        glm::vec3 v = before;
        std::string error;
        // The range has to hold for the value as a float: 2.0000001 is above 2 as a double but
        // rounds to 2.0f and passes, while 2.01 stays above it and is refused.
        EXPECT_EQ(JsonFile::ReadVec3(j, "pos", 0.1, 2, v, error), c.ok) << c.value;
        if (c.ok) {
            EXPECT_EQ(v, c.want) << c.value;
        } else {
            EXPECT_EQ(v, before) << "untouched on refusal: " << c.value;
            EXPECT_EQ(error.rfind("pos is not [x, y, z]", 0), 0u) << c.value << " -> " << error;
        }
    }
    glm::vec2 p{7.0f};
    std::string error;
    EXPECT_TRUE(JsonFile::ReadVec2(json::parse(R"({"size": [1, 1000]})"), "size", 1, 1000, p, error));
    EXPECT_EQ(p, glm::vec2(1.0f, 1000.0f));
    EXPECT_FALSE(JsonFile::ReadVec2(json::parse(R"({"size": [1, 1, 1]})"), "size", 1, 1000, p, error));
    EXPECT_EQ(error.rfind("size is not [x, y]", 0), 0u) << error;
    // p still holds 1, 1000 here, since the refused three-number read wrote nothing. The check
    // after this line therefore covers the refusal as well as the absent field.
    EXPECT_TRUE(JsonFile::ReadVec2(json::object(), "size", 1, 1000, p, error));
    EXPECT_EQ(p, glm::vec2(1.0f, 1000.0f)) << "absent leaves the value alone";
}

// Unlike the vector readers this one takes no limits: the range is fixed at 0 to 1, and the fourth
// channel may be left out.
TEST(JsonFile, ReadColorTakesThreeOrFourChannelsInZeroToOne) {
    struct Case {
        const char* value;
        bool ok;
        glm::vec4 want;
    };
    const Case cases[] = {
        {"[0, 1, 0.5]", true, {0.0f, 1.0f, 0.5f, 1.0f}},  // three channels are opaque
        {"[1, 0, 0, 0]", true, {1.0f, 0.0f, 0.0f, 0.0f}},
        {"[0, 1.0001, 0]", false, {}},
        {"[-0.1, 0, 0]", false, {}},
        {"[1, 1]", false, {}},
        {"[1, 1, 1, 1, 1]", false, {}},
        {"\"#ffd040\"", false, {}},
        {"[true, 0, 0]", false, {}},
    };
    // No accepted case wants 0.25 in any channel. A three-channel colour that ends with alpha 1
    // therefore shows that alpha was written and not left over from before.
    const glm::vec4 before{0.25f};
    for (const Case& c : cases) {
        const json j = json::parse(std::string(R"({"tint": )") + c.value + "}");
        glm::vec4 v = before;
        std::string error;
        EXPECT_EQ(JsonFile::ReadColor(j, "tint", v, error), c.ok) << c.value;
        if (c.ok) {
            EXPECT_EQ(v, c.want) << c.value;
        } else {
            EXPECT_EQ(v, before) << "untouched on refusal: " << c.value;
            EXPECT_EQ(error.rfind("tint is not", 0), 0u) << c.value << " -> " << error;
        }
    }
}

TEST(JsonFile, LoadHandsTheParserTheFallbackAndLogsOneLineOnAFault) {
    rv::Log::SetQuiet(true);
    // A parser that fills in only what it finds starts from the fallback.
    auto parse = [](const std::string& text, glm::vec3& out, std::string& error) {
        const auto j = JsonFile::ParseObject(text, error);
        // The order matters: when parsing failed, the && stops before *j is read, and the error
        // text from ParseObject stands.
        return j && JsonFile::ReadVec3(*j, "v", 0, 10, out, error);
    };
    const std::string path = testing::TempDir() + "/jsonfile_" + std::to_string(std::rand()) + ".json";
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before Load opens it.
    std::ofstream(path) << "{}";
    rv::EventLog::Clear();
    // "{}" is a valid object without "v", so the parser succeeds without writing anything. The 4,
    // 4, 4 that comes back is the fallback it was handed as its starting value.
    EXPECT_EQ(JsonFile::Load(path, "Test data", parse, glm::vec3(4.0f), "the built-in vector"),
              glm::vec3(4.0f));
    EXPECT_FALSE(rv::EventLog::Contains("log", "Test data"));
    // Only the 11 is past the limit of 10, yet the whole vector is refused: the result is 4, 4, 4
    // and not a mix such as 1, 2, 4.
    std::ofstream(path) << R"({"v": [1, 2, 11]})";
    EXPECT_EQ(JsonFile::Load(path, "Test data", parse, glm::vec3(4.0f), "the built-in vector"),
              glm::vec3(4.0f));
    // The log has to carry both halves: the parser's reason and the name of the fallback used in
    // its place.
    EXPECT_TRUE(rv::EventLog::Contains("log", "v is not [x, y, z]"));
    EXPECT_TRUE(rv::EventLog::Contains("log", "the built-in vector"));
}

}  // namespace
