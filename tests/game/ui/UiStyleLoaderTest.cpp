// The style sheet loader: the shipped file is today's look, a partial file changes only
// what it names, and any bad value refuses the whole file with one log line.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/EventLog.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/ui/UiStyle.h"
#include "game/ui/UiStyleLoader.h"

using namespace game;

namespace {

// Tests the style loader at two levels. Parse works on text and reports a refusal through its
// return value and an error string; LoadFile works on a path and answers a failure with the
// built-in style and a log line. Styles are compared through ToJson, which turns a whole style
// into one comparable value. The log count covers everything since the event log was last cleared,
// so a test has to clear it before the load it wants to measure.
int LogLines() {
    int n = 0;
    for (const auto& e : rv::EventLog::All()) n += e.kind == "log";
    return n;
}

std::string TempFile(const std::string& text) {
    const std::string path = testing::TempDir() + "/style_" + std::to_string(std::rand()) + ".json";
    // The stream is a temporary, destroyed at the end of this statement, so the text is flushed
    // and the file closed before a caller opens the path.
    std::ofstream(path) << text;
    return path;
}

TEST(UiStyleLoader, ShippedFileHoldsTheBuiltInLook) {
    rv::Log::SetQuiet(true);
    rv::EventLog::Clear();
    const std::string path = rv::Application::dataPath() + "/ui/style.json";
    const UiStyle shipped = UiStyleLoader::LoadFile(path);
    EXPECT_EQ(LogLines(), 0) << "the shipped sheet must load cleanly";
    // Every key is spelt out in the file, with the value the game was designed with.
    std::ifstream in(path);
    // The false turns parse exceptions off: a malformed file gives a discarded value, and the
    // comparison below fails instead of the test throwing.
    const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
    // Compares the raw file, not the loaded style. A key missing from the file would be filled
    // from the defaults on loading, and only this check would notice.
    EXPECT_EQ(file, UiStyleLoader::ToJson(UiStyle{})) << UiStyleLoader::ToJson(UiStyle{}).dump(2);
    EXPECT_EQ(UiStyleLoader::ToJson(shipped), UiStyleLoader::ToJson(UiStyle{}));
    // Drops a style cached earlier in the process, so that Get has to load one again.
    UiStyle::ResetCached();
    EXPECT_EQ(UiStyleLoader::ToJson(UiStyle::Get()), UiStyleLoader::ToJson(UiStyle{}));
}

TEST(UiStyleLoader, AFileChangesOnlyTheValuesItGives) {
    UiStyle s;
    std::string error;
    ASSERT_TRUE(UiStyleLoader::Parse(R"({"colors": {"panel": [0.5, 0.25, 0], "dim": [0, 0, 0, 0.2]},
                                         "fonts": {"title": 50}, "round": {"size": [64, 72]},
                                         "label": {"shadow": false, "shadowDistance": [3, -4]}})",
                                     s, error))
        << error;
    EXPECT_EQ(s.colors.panel, glm::vec4(0.5f, 0.25f, 0, 1));  // three channels: opaque
    // A fourth channel, when given, sets the alpha.
    EXPECT_EQ(s.colors.dim, glm::vec4(0, 0, 0, 0.2f));
    EXPECT_EQ(s.fonts.title, 50);
    EXPECT_EQ(s.round.size, glm::vec2(64, 72));
    EXPECT_FALSE(s.label.shadow);
    EXPECT_EQ(s.label.shadowDistance, glm::vec2(3, -4));
    const UiStyle d;
    EXPECT_EQ(s.colors.titleBar, d.colors.titleBar);
    EXPECT_EQ(s.fonts.button, d.fonts.button);
    // The sheet turned the shadow off for label only; lightLabel is a separate block and has to
    // keep its default.
    EXPECT_EQ(s.lightLabel.shadow, d.lightLabel.shadow);
    // What ToJson writes reads back the same.
    UiStyle again;
    // The second style starts from the built-in look, so each changed value can only reach it
    // through the written text.
    ASSERT_TRUE(UiStyleLoader::Parse(UiStyleLoader::ToJson(s).dump(), again, error)) << error;
    EXPECT_EQ(UiStyleLoader::ToJson(again), UiStyleLoader::ToJson(s));
}

TEST(UiStyleLoader, BadValuesAndBoundaries) {
    struct Case {
        const char* json;
        bool ok;
        const char* errorPart;  // for refused files: the key the error names
    };
    // Many cases sit in pairs on either side of a limit: a font size of 300 passes and 301 is
    // refused, a radius of 512 passes and 513 is refused. Font sizes must also be whole numbers,
    // and a colour needs three or four channels, each from 0 to 1. An array at the top level and
    // text cut off halfway give the same error.
    const Case cases[] = {
        {R"({"fonts": {"title": 1}})", true, ""},
        {R"({"fonts": {"title": 300}})", true, ""},
        {R"({"fonts": {"title": 0}})", false, "fonts.title"},
        {R"({"fonts": {"title": 301}})", false, "fonts.title"},
        {R"({"fonts": {"title": 30.5}})", false, "fonts.title"},
        {R"({"fonts": {"title": "big"}})", false, "fonts.title"},
        {R"({"colors": {"gold": [0, 1, 0, 1]}})", true, ""},
        {R"({"colors": {"gold": [0, 1.0001, 0]}})", false, "colors.gold"},
        {R"({"colors": {"gold": [-0.1, 0, 0]}})", false, "colors.gold"},
        {R"({"colors": {"gold": [1, 1]}})", false, "colors.gold"},
        {R"({"colors": {"gold": [1, 1, 1, 1, 1]}})", false, "colors.gold"},
        {R"({"colors": {"gold": "#ffd040"}})", false, "colors.gold"},
        {R"({"radii": {"panel": 0}})", true, ""},
        {R"({"radii": {"panel": 512}})", true, ""},
        {R"({"radii": {"panel": 513}})", false, "radii.panel"},
        {R"({"button": {"iconScale": 1.5}})", false, "button.iconScale"},
        {R"({"round": {"size": [80, 0]}})", false, "round.size"},
        {R"({"round": {"size": [80, 80, 80]}})", false, "round.size"},
        {R"({"label": {"bold": 1}})", false, "label.bold"},
        {R"({"colors": {"panle": [0, 0, 0]}})", false, "colors.panle"},  // a typo is not lost silently
        {R"({"colours": {"panel": [0, 0, 0]}})", false, "colours.panel"},
        {R"({"colors": 5})", false, "colors"},
        {R"([1, 2])", false, "not a JSON object"},
        {R"({"fonts": {"title": 40)", false, "not a JSON object"},
    };
    for (const Case& c : cases) {
        UiStyle s;
        s.fonts.title = 77;  // untouched on refusal
        std::string error;
        EXPECT_EQ(UiStyleLoader::Parse(c.json, s, error), c.ok) << c.json;
        if (!c.ok) {
            // Looks only for the key inside the message, so the rest of the wording is free to
            // change.
            EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.json << " -> " << error;
            EXPECT_EQ(s.fonts.title, 77) << c.json;
        }
    }
}

TEST(UiStyleLoader, ABadOrMissingFileGivesTheBuiltInStyleWithOneLogLine) {
    rv::Log::SetQuiet(true);
    const UiStyle d;
    // The first file pairs a valid title of 60 with a colour channel of 2, which is out of range,
    // so a loader that applied values as it read them could leave the 60 behind. The second path
    // is wrapped in std::string because both entries of the braced list must have the same type.
    for (const std::string& path : {TempFile(R"({"fonts": {"title": 60}, "colors": {"panel": [2, 0, 0]}})"),
                                    std::string("/nonexistent/style.json")}) {
        // Cleared on each pass, so each path is held to one line of its own.
        rv::EventLog::Clear();
        const UiStyle s = UiStyleLoader::LoadFile(path);
        EXPECT_EQ(LogLines(), 1) << path;
        EXPECT_TRUE(rv::EventLog::Contains("log", "built-in style")) << path;
        EXPECT_EQ(s.fonts.title, d.fonts.title) << "no half-applied sheet";
        EXPECT_EQ(s.colors.panel, d.colors.panel);
    }
    rv::EventLog::Clear();
    // The same title of 60 without the bad colour now loads, which shows that the colour alone
    // caused the refusal above.
    const UiStyle good = UiStyleLoader::LoadFile(TempFile(R"({"fonts": {"title": 60}})"));
    EXPECT_EQ(good.fonts.title, 60);
    EXPECT_EQ(LogLines(), 0);
}

}  // namespace
