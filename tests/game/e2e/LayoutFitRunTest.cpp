// Every menu panel, dialog and the driving HUD laid out on screens of every shape, in all
// nine languages, read back from the runner's dump (`rect` of each UI object): no button
// lies off the screen or over a sibling, no label sits over a button beside it, no caption
// spills out of its button or crosses its padding, and buttons of one row share one caption
// size. A run's end dialogs show their NEW BEST marks whole, off every other text and inside
// the dialog. Arabic mirrors the menus (and only the menus). One test per screen shape; its
// runs (nine languages, every walk) go in parallel.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "tests/main/GameCommand.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

struct Shape {
    const char* name;
    int width, height;
    const char* safeArea;  // --safe-area L,T,R,B ("" none)
};

// Desktop windows of every shape the menus meet, and phones: landscape with a notch at the
// left, a 4:3 tablet, a 21:9 phone with a notch and a gesture bar, and a portrait phone (the
// game shows a 16:9 band across it).
const Shape kShapes[] = {
    {"w1280x720", 1280, 720, ""},
    {"w960x540", 960, 540, ""},
    {"w700x700", 700, 700, ""},
    {"w1280x500", 1280, 500, ""},
    {"w2560x1080", 2560, 1080, ""},
    {"tablet2048x1536", 2048, 1536, ""},
    {"phone2400x1080", 2400, 1080, "110,0,0,0"},
    {"phone2520x1080", 2520, 1080, "0,0,120,40"},
    {"portrait1080x2340", 1080, 2340, "0,90,0,60"},
};

const char* const kCodes[] = {"en", "fr", "ar", "cn", "de", "ja", "ko", "pt", "es"};

struct Walk {
    const char* name;
    const char* scene;  // "" the first scene
    double start;       // s, the first step (past the countdown in a run)
    // {click, "key:NAME", "keydown:NAME", "call:Behaviour.Method" or "wait:SECONDS"; the panel
    // shown after it, "" to go on without a dump}
    std::vector<std::pair<std::string, std::string>> steps;
};

// From a plain launch to each panel; the dump after each step is named after the panel.
const std::vector<Walk>& Walks() {
    static const std::vector<Walk> w = {
        {"play",
         "",
         1.2,
         {{"", "main"},
          {"Btn_Next", "modes"},
          {"ModeCard0", "garage"},
          {"CarCard0", "locations"},
          {"LocationCard0", "playsetup"},
          {"Btn_VrPlay", "gamepad"}}},
        // The garage with a paint and a rim tried on: both buy buttons show with their prices.
        {"garageTry",
         "",
         1.2,
         {{"Btn_Next", ""},
          {"wait:0.7", ""},
          {"ModeCard0", ""},
          {"wait:0.7", ""},
          {"Btn_PaintNext", ""},
          {"wait:0.2", ""},
          {"Btn_RimNext", "garageTry"}}},
        {"store", "", 1.2, {{"Btn_CoinBg", "store"}}},
        {"settings", "", 1.2, {{"Btn_Option", "settings"}, {"Btn_Privacy", "privacy"}}},
        {"display", "", 1.2, {{"Btn_Option", "settingsUnder"}, {"Btn_Graphics", "display"}}},
        {"quit", "", 1.2, {{"Btn_Exit", "quit"}}},
        {"reward", "", 1.2, {{"Btn_Menu_VideoAvialable", "reward"}, {"Btn_WatchReward", "noVideo"}}},
        {"hud", "Level1", 4.4, {{"", "hud"}, {"key:Escape", "pause"}}},
        // A first run on a fresh store beats every best it has: full throttle, then a crash
        // whose revive offer runs out. Without coins the run-over dialog marks its rows...
        {"runOver",
         "Level1",
         2.0,
         {{"keydown:Up", ""},
          {"wait:3", ""},
          {"call:PlayerCar.DisableController", ""},
          {"wait:6.5", ""},
          {"", "runOver"}}},
        // ... and with coins, collected without the video, the finish menu says NEW BEST!.
        {"runComplete",
         "Level1",
         2.0,
         {{"keydown:Up", ""},
          {"wait:2.5", ""},
          {"call:ScenarioHooks.AddCoin", ""},
          {"call:ScenarioHooks.AddCoin", ""},
          {"wait:0.5", ""},
          {"call:PlayerCar.DisableController", ""},
          {"wait:6", ""},
          {"Btn_Single", "runComplete"}}},
    };
    return w;
}

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
};

bool Has(const json& o, const char* key) { return o.is_object() && o.contains(key); }

Rect RectOf(const json& o) {
    const json& r = o["rect"];
    return {r[0].get<double>(), r[1].get<double>(), r[2].get<double>(), r[3].get<double>()};
}

// Overlap in pixels along the narrower axis (0 when apart or only touching).
double Overlap(const Rect& a, const Rect& b) {
    const double ox = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const double oy = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return std::max(0.0, std::min(ox, oy));
}

// The lines of a text (its box when the dump has no lines' box).
Rect TextRectOf(const json& o) {
    if (!Has(o, "textRect")) return RectOf(o);
    const json& r = o["textRect"];
    return {r[0].get<double>(), r[1].get<double>(), r[2].get<double>(), r[3].get<double>()};
}

bool Inside(const Rect& in, const Rect& out, double slack) {
    return in.x >= out.x - slack && in.y >= out.y - slack && in.x + in.w <= out.x + out.w + slack &&
           in.y + in.h <= out.y + out.h + slack;
}

std::string Parent(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

// Shown: the object and every object above it active.
bool Shown(const json& objects, const std::string& path) {
    for (std::string p = path; !p.empty(); p = Parent(p)) {
        const auto it = objects.find(p);
        if (it == objects.end() || !(*it)["active"].get<bool>()) return false;
    }
    return true;
}

void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }

class LayoutFitRun : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("rv-layout-" + std::to_string(getpid()) + "-" + GetParam().name);
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path DumpPath(const std::string& code, const std::string& panel) const {
        return dir / (code + "-" + panel + ".json");
    }

    // One walk in one language; false with the reason when the run failed.
    bool RunWalk(int language, const Walk& walk, std::string& error) const {
        const Shape& s = GetParam();
        const std::string code = kCodes[language];
        const fs::path run = dir / (code + "-" + walk.name);
        fs::create_directories(run);
        std::string script = "[";
        double at = walk.start;
        if (!*walk.scene) script += R"({"at":1.0,"click":"Btn_ClosePromo"},)";
        for (const auto& [action, panel] : walk.steps) {
            const size_t colon = action.find(':');
            const std::string verb = colon == std::string::npos ? "click" : action.substr(0, colon);
            const std::string what = colon == std::string::npos ? action : action.substr(colon + 1);
            if (verb == "wait") {
                at += std::stod(what);
                continue;
            }
            if (!action.empty())
                script += R"({"at":)" + std::to_string(at) + R"(,")" + verb + R"(":")" + what + R"("},)";
            if (panel.empty()) continue;
            at += 0.6;  // past the panels' tweens
            script +=
                R"({"at":)" + std::to_string(at) + R"(,"dump":")" + DumpPath(code, panel).string() + R"("},)";
            at += 0.1;
        }
        script += R"({"at":)" + std::to_string(at) + R"(,"quit":true}])";
        std::ofstream(run / "s.json") << script;
        std::string cmd =
            rvtest::GameCommand() + " --headless --seed 1 --data-dir '" + (run / "data").string() +
            "' --script '" + (run / "s.json").string() + "' --window " + std::to_string(s.width) + "x" +
            std::to_string(s.height) +
            " --set FirstTime=i:1 --set FirsTime=i:1 --set TotalCurrency=i:1250 --set LanguageNumber=i:" +
            std::to_string(language);
        if (*s.safeArea) cmd += std::string(" --safe-area ") + s.safeArea;
        if (*walk.scene) cmd += std::string(" --scene ") + walk.scene;
        cmd += extraArgs;
        cmd += " >/dev/null 2>'" + (run / "err.txt").string() + "'";
        const int status = std::system(cmd.c_str());
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::stringstream ss;
            ss << std::ifstream(run / "err.txt").rdbuf();
            error = code + " " + walk.name + ": exit " + std::to_string(status) + " " + ss.str();
            return false;
        }
        return true;
    }

    // Every walk in every language, a few at a time.
    void RunAll() {
        struct Job {
            int language;
            const Walk* walk;
        };
        std::vector<Job> jobs;
        for (int l = 0; l < 9; ++l)
            for (const Walk& w : Walks()) jobs.push_back({l, &w});
        std::atomic<size_t> next{0};
        std::vector<std::string> errors(jobs.size());
        std::vector<std::thread> workers;
        const unsigned n = std::clamp(std::thread::hardware_concurrency() / 2, 2u, 6u);
        for (unsigned t = 0; t < n; ++t)
            workers.emplace_back([&] {
                for (size_t i; (i = next++) < jobs.size();)
                    RunWalk(jobs[i].language, *jobs[i].walk, errors[i]);
            });
        for (auto& w : workers) w.join();
        for (const std::string& e : errors) ASSERT_TRUE(e.empty()) << e;
    }

    json Read(const std::string& code, const std::string& panel) const {
        std::ifstream in(DumpPath(code, panel));
        return in ? json::parse(in, nullptr, false) : json();
    }

    fs::path dir;
    std::string extraArgs;  // after the shape's and language's switches
};

// What one dump breaks, one line per fault.
// The window less the safe-area insets (L,T,R,B).
Rect SafeRect(const Shape& s) {
    int l = 0, t = 0, r = 0, b = 0;
    if (*s.safeArea) std::sscanf(s.safeArea, "%d,%d,%d,%d", &l, &t, &r, &b);
    return {double(l), double(t), double(s.width - l - r), double(s.height - t - b)};
}

std::vector<std::string> Faults(const json& dump, const Rect& screen) {
    std::vector<std::string> out;
    const json& objects = dump["objects"];
    // Shown objects that take touches, and shown texts, by parent.
    std::map<std::string, std::vector<std::string>> buttons, labels;
    for (auto it = objects.begin(); it != objects.end(); ++it) {
        const json& o = it.value();
        if (!Has(o, "rect") || !Shown(objects, it.key())) continue;
        const Rect r = RectOf(o);
        if (r.w < 1 || r.h < 1) continue;
        if (Has(o, "interactable")) buttons[Parent(it.key())].push_back(it.key());
        else if (Has(o, "text") && !o["text"].get<std::string>().empty())
            labels[Parent(it.key())].push_back(it.key());
    }
    for (const auto& [parent, list] : buttons) {
        for (size_t i = 0; i < list.size(); ++i) {
            const Rect a = RectOf(objects[list[i]]);
            if (!Inside(a, screen, 1)) out.push_back(list[i] + " is off the screen or in its unsafe edge");
            for (size_t j = i + 1; j < list.size(); ++j)
                if (Overlap(a, RectOf(objects[list[j]])) > 1) out.push_back(list[i] + " overlaps " + list[j]);
            // Its captions fit inside it.
            for (const std::string& caption : labels[list[i]]) {
                if (Has(objects[caption], "overflows")) out.push_back(caption + " spills out of its box");
                if (!Inside(RectOf(objects[caption]), a, 1))
                    out.push_back(caption + " crosses its button's edge");
                // Its lines keep clear of the edges (the style's padding, some pixels on any screen).
                const Rect inner{a.x + 4, a.y + 4, a.w - 8, a.h - 8};
                if (!Inside(TextRectOf(objects[caption]), inner, 0))
                    out.push_back(caption + " touches its button's edge");
            }
        }
        // A label beside buttons stays off them (one that lies wholly on a button, as the coin
        // count on its plate, is that button's face).
        if (labels.count(parent))
            for (const std::string& label : labels.at(parent))
                for (const std::string& b : list) {
                    const Rect text = TextRectOf(objects[label]), button = RectOf(objects[b]);
                    if (Overlap(text, button) > 1 && !Inside(text, button, 1))
                        out.push_back(label + " overlaps " + b);
                }
        // Buttons of one size in one row show their captions at one size.
        std::map<std::tuple<double, double, std::string>, std::map<int, std::string>> rows;
        for (const std::string& b : list) {
            const Rect r = RectOf(objects[b]);
            for (const std::string& caption : labels[b])
                rows[{r.w, r.h, caption.substr(b.size())}][objects[caption]["fontSize"].get<int>()] = caption;
        }
        for (const auto& [row, sizes] : rows)
            if (sizes.size() > 1)
                out.push_back(sizes.begin()->second + " and " + sizes.rbegin()->second + " differ in size");
    }
    return out;
}

// The NEW BEST marks shown in a run's end dialog: each whole (no spilled text, its lines in its
// box), inside the dialog's panel, below its title bar and clear of every other text shown in
// the dialog. Returns the faults and counts the marks checked.
std::vector<std::string> MarkFaults(const json& dump, const std::string& dialog, int& marks) {
    std::vector<std::string> out;
    const json& objects = dump["objects"];
    const std::string panel = dialog + "/Panel";
    if (!Shown(objects, panel) || !Has(objects[panel], "rect")) return {dialog + " is not shown"};
    const Rect box = RectOf(objects[panel]);
    const Rect bar = RectOf(objects[panel + "/TitleBar"]);
    std::vector<std::string> texts;
    for (auto it = objects.begin(); it != objects.end(); ++it)
        if (it.key().rfind(panel + "/", 0) == 0 && Has(it.value(), "text") &&
            !it.value()["text"].get<std::string>().empty() && Shown(objects, it.key()))
            texts.push_back(it.key());
    for (const std::string& t : texts) {
        const std::string leaf = t.substr(t.rfind('/') + 1);
        if (leaf != "NewBest" && leaf != "TopScore") continue;
        ++marks;
        const json& o = objects[t];
        const Rect lines = TextRectOf(o);
        if (Has(o, "overflows")) out.push_back(t + " spills out of its box");
        if (!Inside(lines, RectOf(o), 1)) out.push_back(t + " runs out of its box");
        if (!Inside(lines, box, 0)) out.push_back(t + " runs out of the dialog");
        if (Overlap(lines, bar) > 1) out.push_back(t + " lies on the title bar");
        for (const std::string& other : texts)
            if (other != t && Overlap(lines, TextRectOf(objects[other])) > 1)
                out.push_back(t + " overlaps " + other);
    }
    return out;
}

const std::vector<std::string>& Panels() {
    static std::vector<std::string> p;
    if (p.empty())
        for (const Walk& w : Walks())
            for (const auto& step : w.steps)
                if (!step.second.empty()) p.push_back(step.second);
    return p;
}

TEST_P(LayoutFitRun, NothingIsClippedOrOverlapsInAnyLanguage) {
    RunAll();
    if (HasFatalFailure()) return;
    const Shape& s = GetParam();
    for (const char* code : kCodes)
        for (const std::string& panel : Panels()) {
            SCOPED_TRACE(std::string(code) + " " + panel);
            const json d = Read(code, panel);
            ASSERT_TRUE(d.is_object() && d.contains("objects")) << "no dump";
            for (const std::string& f : Faults(d, SafeRect(s))) ADD_FAILURE() << f;
        }
    // The walks reached their panels (a missed click would test the main menu nine times).
    const json garage = Read("de", "garage");
    EXPECT_TRUE(Shown(garage["objects"], "Canvas/CarSelectionPanel"));
    // Both buy buttons show, the lower one off the coin store's button under the column.
    const json tried = Read("fr", "garageTry");
    const std::string body = "Canvas/CarSelectionPanel/Body/";
    for (const char* buy : {"GarageShop/Btn_PaintBuy", "GarageShop/Btn_RimBuy"})
        EXPECT_TRUE(Shown(tried["objects"], body + buy)) << buy;
    const std::string rimBuy = body + "GarageShop/Btn_RimBuy", store = body + "Btn_CoinStore";
    ASSERT_TRUE(tried["objects"].contains(rimBuy) && tried["objects"].contains(store));
    EXPECT_EQ(Overlap(RectOf(tried["objects"][rimBuy]), RectOf(tried["objects"][store])), 0.0);
    EXPECT_TRUE(Shown(Read("fr", "quit")["objects"], "Canvas/QuitPanel_Normal"));
    EXPECT_TRUE(Shown(Read("ja", "pause")["objects"], "Canvas/pauseMenu"));
    // The end dialogs' marks in every language; a run that beat nothing would check none.
    for (const char* code : kCodes) {
        SCOPED_TRACE(code);
        int over = 0, complete = 0;
        for (const std::string& f : MarkFaults(Read(code, "runOver"), "Canvas/endDialog", over))
            ADD_FAILURE() << f;
        for (const std::string& f :
             MarkFaults(Read(code, "runComplete"), "Canvas/DoubleCoin/finishMenu", complete))
            ADD_FAILURE() << f;
        EXPECT_GE(over, 3) << "distance, top speed and time are a first run's bests";
        EXPECT_EQ(complete, 1) << "NEW BEST! for the coins";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, LayoutFitRun, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

// The largest text size: captions shrink to fit their buttons, labels keep off them.
class LargeTextLayoutRun : public LayoutFitRun {};

TEST_P(LargeTextLayoutRun, NothingIsClippedOrOverlapsAtTheLargestTextSize) {
    extraArgs = " --set TextSize=i:2";
    RunAll();
    if (HasFatalFailure()) return;
    for (const char* code : kCodes)
        for (const std::string& panel : Panels()) {
            SCOPED_TRACE(std::string(code) + " " + panel);
            const json d = Read(code, panel);
            ASSERT_TRUE(d.is_object() && d.contains("objects")) << "no dump";
            EXPECT_NEAR(d["display"]["textScale"].get<double>(), 1.4, 1e-6);
            for (const std::string& f : Faults(d, SafeRect(GetParam()))) ADD_FAILURE() << f;
        }
}

INSTANTIATE_TEST_SUITE_P(Shapes, LargeTextLayoutRun, ::testing::Values(kShapes[0]),
                         [](const auto& info) { return std::string(info.param.name); });

// Read back in Arabic against English: the menus mirror about the screen's middle (rows, the
// back button, the arrows turned), the driving HUD does not (pedals stay under the thumbs).
class MirrorRun : public LayoutFitRun {};

TEST_P(MirrorRun, ArabicMirrorsTheMenusButNotTheDrivingHud) {
    std::string error;
    for (int language : {0, 2})
        for (const Walk& w : Walks())
            if (std::string(w.name) == "play" || std::string(w.name) == "hud") {
                ASSERT_TRUE(RunWalk(language, w, error)) << error;
            }
    const double width = GetParam().width;
    auto centreX = [](const json& d, const std::string& path) {
        const Rect r = RectOf(d["objects"][path]);
        return r.x + r.w / 2;
    };
    const json en = Read("en", "main"), ar = Read("ar", "main");
    for (const char* b :
         {"Btn_Share", "Btn_Option", "RateUS_Btn", "Btn_Exit", "Btn_Next", "Btn_Menu_VideoAvialable"}) {
        const std::string path = std::string("Canvas/MainMenu_Panel/") + b;
        ASSERT_TRUE(Has(en["objects"][path], "rect")) << path;
        EXPECT_NEAR(centreX(ar, path), width - centreX(en, path), 2) << path;
    }
    // The garage row at the main menu's left in English starts at its right in Arabic.
    EXPECT_LT(centreX(en, "Canvas/MainMenu_Panel/Btn_Share"), centreX(en, "Canvas/MainMenu_Panel/Btn_Exit"));
    EXPECT_GT(centreX(ar, "Canvas/MainMenu_Panel/Btn_Share"), centreX(ar, "Canvas/MainMenu_Panel/Btn_Exit"));
    // The back button moves to the right edge, its arrow turned; the car arrows swap pictures.
    const json enG = Read("en", "garage"), arG = Read("ar", "garage");
    const std::string back = "Canvas/CarSelectionPanel/Header/Btn_Back_CarGarage";
    EXPECT_LT(centreX(enG, back), width / 2);
    EXPECT_GT(centreX(arG, back), width / 2);
    EXPECT_EQ(enG["objects"][back + "/Icon"]["sprite"], "UI_Back");
    EXPECT_EQ(arG["objects"][back + "/Icon"]["sprite"], "UI_BackMirrored");
    EXPECT_EQ(arG["objects"]["Canvas/CarSelectionPanel/Body/Btn_CarPrev/Icon"]["sprite"], "UI_ArrowRight");
    // An icon leads its caption: at its left in English, at its right in Arabic.
    const std::string play = "Canvas/MainMenu_Panel/Btn_Next";
    EXPECT_LT(centreX(en, play + "/Icon"), centreX(en, play + "/Text"));
    EXPECT_GT(centreX(ar, play + "/Icon"), centreX(ar, play + "/Text"));
    // The HUD is where it is in English, object for object.
    const json enH = Read("en", "hud"), arH = Read("ar", "hud");
    int compared = 0;
    for (auto it = enH["objects"].begin(); it != enH["objects"].end(); ++it) {
        if (!Has(it.value(), "interactable") || !Has(it.value(), "rect") || !Shown(enH["objects"], it.key()))
            continue;
        ASSERT_TRUE(Has(arH["objects"][it.key()], "rect")) << it.key();
        EXPECT_EQ(arH["objects"][it.key()]["rect"], it.value()["rect"]) << it.key();
        ++compared;
    }
    EXPECT_GT(compared, 2);
}

INSTANTIATE_TEST_SUITE_P(Shapes, MirrorRun, ::testing::Values(kShapes[0], kShapes[2]),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
