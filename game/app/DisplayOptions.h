// The player's display and accessibility choices, kept in the settings store and applied at
// start and at once when changed: the frame cap ("FrameCap": 0 follows the display's
// refresh rate, -1 none, else frames a second), vsync ("VSync", 1 on), the text size
// ("TextSize": 0 normal, 1 large, 2 larger, a scale on every UI text) and the on-screen
// captions of the near-miss and crash sounds ("SoundCues", 1 on). The quality level has
// its own key ("QualityLevel", ScreenResolution). Nothing is written until the player
// chooses, so a fresh profile's store stays as it was.
#pragma once
#include <vector>

namespace game {

class DisplayOptions {
public:
    static constexpr const char* FrameCap = "FrameCap";    // int, see above
    static constexpr const char* VSync = "VSync";          // int, 1 on (default), 0 off
    static constexpr const char* TextSize = "TextSize";    // int, 0..2
    static constexpr const char* SoundCues = "SoundCues";  // int, 1 on, 0 off (default)
    static constexpr int kFollowDisplay = 0;
    static constexpr int kUncapped = -1;
    // A target no frame reaches: the loop does not wait.
    static constexpr int kUncappedFps = 100000;
    // The choices the settings panel steps through, in order.
    static const std::vector<int>& FrameCapChoices();  // 0, 30, 60, 90, 120, 144, -1
    static constexpr int kTextSizes = 3;
    static float TextScale(int step);  // 1, 1.2, 1.4; out of range: 1

    // The display's refresh rate in Hz: ROADVANE_DISPLAY_HZ (1..1000) when set, else what
    // the display reports (a headless run's screen says 60).
    static int DisplayHz();
    // The stored choices, a bad value replaced by the default with one log line.
    static int frameCap();
    static bool vSync();
    static int textSize();
    static bool soundCues();
    // The frames a second the game aims for under the stored cap.
    static int TargetFps();

    // Everything above onto the engine (frame rate, vsync, text scale).
    static void Apply();
    // The dump's "display" section.
    static void Install();
};

}  // namespace game
