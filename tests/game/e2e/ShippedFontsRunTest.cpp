// The menus of a game on a system with no fonts of its own (a phone, a sandbox, another
// distribution): fontconfig reads an empty configuration and Debian's folders are out of
// reach, and still every shown text of the main menu and of the settings (whose language
// list writes all nine languages in their own scripts) lays out to a box with ink in it.
#include <string>

#include "tests/main/RunnerFixture.h"

namespace {

using ShippedFontsRun = rvtest::RunnerFixture;

bool Shown(const nlohmann::json& objects, std::string path) {
    for (;;) {
        const auto it = objects.find(path);
        if (it == objects.end() || !(*it)["active"].get<bool>()) return false;
        const size_t slash = path.rfind('/');
        if (slash == std::string::npos) return true;
        path.resize(slash);
    }
}

TEST_F(ShippedFontsRun, EveryShownTextHasABoxWithTheSystemFontsHidden) {
    std::ofstream(dir / "empty.conf") << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    const std::string env =
        "FONTCONFIG_FILE='" + (dir / "empty.conf").string() + "' ROADVANE_FONT_FALLBACK_DIRS=";
    // English, Arabic (right to left, joined) and Japanese menus.
    for (int language : {0, 2, 5}) {
        SCOPED_TRACE("language " + std::to_string(language));
        const std::string main = (dir / "main.json").string(), settings = (dir / "settings.json").string();
        const std::string script = R"([{"at":1.0,"click":"Btn_ClosePromo"},{"at":1.6,"dump":")" + main +
                                   R"("},{"at":1.7,"click":"Btn_Option"},{"at":2.4,"dump":")" + settings +
                                   R"("},{"at":2.5,"quit":true}])";
        rvtest::RunResult r = Run(
            script,
            "--set FirstTime=i:1 --set FirsTime=i:1 --set LanguageNumber=i:" + std::to_string(language), env);
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        EXPECT_EQ(r.stderrText.find("Font "), std::string::npos) << r.stderrText;
        for (const std::string& file : {main, settings}) {
            std::ifstream in(file);
            const nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
            ASSERT_TRUE(dump.is_object()) << file;
            const nlohmann::json& objects = dump["objects"];
            int texts = 0;
            for (auto& [path, o] : objects.items()) {
                if (!o.contains("text") || o["text"].get<std::string>().empty() || !Shown(objects, path))
                    continue;
                ASSERT_TRUE(o.contains("textRect")) << path;
                const nlohmann::json& box = o["textRect"];
                EXPECT_GT(box[2].get<int>(), 0) << path << " '" << o["text"].get<std::string>() << "'";
                EXPECT_GT(box[3].get<int>(), 0) << path;
                ++texts;
            }
            EXPECT_GT(texts, 5) << file;
        }
    }
}

}  // namespace
