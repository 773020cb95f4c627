// The roadvane command line.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct SettingOverride {
    std::string key;
    char type;  // 'i', 'f', 's'
    std::string value;
    long long integer = 0;  // 'i': the parsed value, in the 32-bit range
    float number = 0;       // 'f': the parsed value, finite, in the float range
};

struct CommandLine {
    bool headless = false;
    bool help = false, version = false;
    std::string helpTopic;  // --help TOPIC ("tuning")
    std::string dataDir, scene, script, dump, screenshot;
    std::vector<SettingOverride> sets;
    std::optional<long long> frames;
    std::optional<double> seconds;
    std::optional<double> maxFps;  // --max-fps: the windowed loop's rate cap (0 = unpaced)
    std::optional<unsigned long long> seed;
    bool autopilot = false;
    int windowWidth = 1280, windowHeight = 720;  // --window WxH: window (or headless screen) size
    bool windowSet = false;                      // --window was given
    // --safe-area L,T,R,B (else $ROADVANE_SAFE_AREA): screen pixels at each edge the UI keeps
    // clear, as a phone's notch would; none by default.
    std::optional<std::array<int, 4>> safeArea;
    std::vector<std::string> extra;  // switches handed to later layers ("--gamepad")

    // Parses argv; on a bad argument returns false with a one-line reason in `error`.
    static bool Parse(int argc, const char* const* argv, CommandLine& out, std::string& error);
    static std::string HelpText();
    // "L,T,R,B" in pixels (0..2000 each) into `out`; false (out untouched) when malformed.
    static bool ParseSafeArea(const std::string& text, std::optional<std::array<int, 4>>& out);
};

}  // namespace app
