// The display choices onto the engine. The frame cap follows the display by default so a
// 144 Hz monitor is not held to 60; `--max-fps` on the command line still wins in the main
// loop, which reads the target set here.
#include "game/app/DisplayOptions.h"

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/StateDump.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Text.h"
#include "game/core/GamePrefs.h"

namespace game {

namespace {
// A stored int, or `def` with a log line (once per bad value) when it is not one of `ok`.
int Checked(const char* key, int def, bool (*ok)(int)) {
    if (!GamePrefs::HasKey(key)) return def;
    const int v = GamePrefs::GetInt(key, def);
    if (ok(v)) return v;
    static int lastBad = 0x7fffffff;
    if (v != lastBad) rv::Log::Warn("DisplayOptions: \"{}\" = {} is not a choice; {} used", key, v, def);
    lastBad = v;
    return def;
}
}  // namespace

const std::vector<int>& DisplayOptions::FrameCapChoices() {
    static const std::vector<int> c = {kFollowDisplay, 30, 60, 90, 120, 144, kUncapped};
    return c;
}

float DisplayOptions::TextScale(int step) {
    static const float scales[kTextSizes] = {1.0f, 1.2f, 1.4f};
    return step >= 0 && step < kTextSizes ? scales[step] : 1.0f;
}

int DisplayOptions::DisplayHz() {
    if (const char* env = std::getenv("ROADVANE_DISPLAY_HZ")) {
        char* end = nullptr;
        const long hz = std::strtol(env, &end, 10);
        if (end != env && *end == '\0' && hz >= 1 && hz <= 1000) return static_cast<int>(hz);
        static bool told = false;
        if (!told) rv::Log::Warn("ROADVANE_DISPLAY_HZ='{}' is not a rate from 1 to 1000; ignored", env);
        told = true;
    }
    const int hz = rv::Screen::currentResolution().refreshRate;
    return hz > 0 ? hz : 60;
}

int DisplayOptions::frameCap() {
    return Checked(FrameCap, kFollowDisplay, [](int v) {
        for (int c : FrameCapChoices())
            if (c == v) return true;
        return v >= 15 && v <= 1000;  // a rate typed with --set is honoured too
    });
}
bool DisplayOptions::vSync() {
    return Checked(VSync, 1, [](int v) { return v == 0 || v == 1; }) != 0;
}
int DisplayOptions::textSize() {
    return Checked(TextSize, 0, [](int v) { return v >= 0 && v < kTextSizes; });
}
bool DisplayOptions::soundCues() {
    return Checked(SoundCues, 0, [](int v) { return v == 0 || v == 1; }) != 0;
}

int DisplayOptions::TargetFps() {
    const int cap = frameCap();
    if (cap == kUncapped) return kUncappedFps;
    if (cap == kFollowDisplay) return DisplayHz();
    return cap;
}

void DisplayOptions::Apply() {
    rv::Application::SetTargetFrameRate(TargetFps());
    rv::Application::SetVSync(vSync());
    rv::ui::Text::SetSizeScale(TextScale(textSize()));
}

void DisplayOptions::Install() {
    rv::StateDump::SetSection("display", [] {
        const int cap = frameCap();
        return nlohmann::json{{"targetFrameRate", rv::Application::targetFrameRate()},
                              {"displayHz", DisplayHz()},
                              {"frameCap", cap == kUncapped        ? nlohmann::json("uncapped")
                                           : cap == kFollowDisplay ? nlohmann::json("display")
                                                                   : nlohmann::json(cap)},
                              {"vsync", rv::Application::vSync()},
                              {"textScale", std::round(rv::ui::Text::sizeScale() * 100.0f) / 100.0f},
                              {"soundCues", soundCues()}};
    });
}

}  // namespace game
