// The desktop window's remembered size and full-screen choice: a small JSON file,
// window.json, in the data folder (next to the settings store, not in it: the window
// opens before the store does, and erasing a player's progress should not also forget
// how they like the window). A missing or bad file gives the defaults with a log line;
// sizes are kept within sane bounds so a hand-edited file cannot open a useless window.
#pragma once
#include <string>

namespace rv {

struct WindowState {
    static constexpr int kMinSide = 320;    // points
    static constexpr int kMaxSide = 16384;  // points
    int width = 1280;                       // window size while not full screen, points
    int height = 720;
    bool fullscreen = false;

    static std::string PathIn(const std::string& dataDir);  // dataDir + "/window.json"
    static WindowState Load(const std::string& path);
    static WindowState Parse(const std::string& text, std::string& error);
    // Written to a temporary file, then renamed over the old one. False with a log line
    // when the folder cannot be written.
    bool Save(const std::string& path) const;
    bool operator==(const WindowState&) const = default;
};

}  // namespace rv
