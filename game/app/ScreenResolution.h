// Device set-up when its object is created: a large phone screen renders at 720 x 1280
// (portrait) or 1280 x 720 (landscape) full screen, and a device with under 600 MB of memory
// drops to the lowest graphics quality. The resolution cap is a phone's: on a desktop the
// window and full-screen choice are the player's, so only the quality rule applies there.
//
// The quality level otherwise: the player's own choice ("QualityLevel", 0..5) if there is
// one, else the level measured on an earlier start ("QualityLevelAuto"), else the first
// seconds of the first run drive at kAutoStartLevel and step down while the frames miss
// 60 fps (45 in VR); the level kept is stored under "QualityLevelAuto" for the next start.
#pragma once
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/platform/Screen.h"

namespace game {

class ScreenResolution : public rv::Behaviour {
public:
    static constexpr int kLargeSide = 1300;          // pixels; a side above it is capped
    static constexpr int kLowMemoryMegabytes = 600;  // below it: quality level 0

    struct Device {
        int width = 0, height = 0;  // pixels
        rv::ScreenOrientation orientation = rv::ScreenOrientation::LandscapeLeft;
        int memoryMegabytes = 0;
    };
    struct Decision {
        std::optional<rv::Resolution> resolution;  // full screen at this size
        std::optional<int> qualityLevel;
    };
    // The rules, without touching the device.
    static Decision Decide(const Device& device);

    static constexpr const char* QualityLevel =
        "QualityLevel";  // int, the player's choice; absent or -1: automatic
    static constexpr const char* QualityLevelAuto = "QualityLevelAuto";  // int, the measured choice
    static constexpr int kAutoStartLevel = 4;  // where measuring starts ("Very High")
    static constexpr int kLevels = 6;
    static constexpr float kVrAimFps = 45.0f;  // the frame budget while measuring a VR run (phone play: 60)

    struct QualityInputs {
        int memoryMegabytes = 0;
        std::optional<int> playerLevel;  // as stored (may be out of range)
        std::optional<int> autoLevel;    // as stored
    };
    struct QualityChoice {
        int level = kAutoStartLevel;
        bool measure = false;  // step down by frame times while driving
        const char* why = "";
    };
    static QualityChoice ChooseQuality(const QualityInputs& inputs);
    // Sets this start's level from the device and the settings; `driving` also starts the
    // measuring when the choice asks for it (once a process).
    static void ApplyQuality(bool driving);

    void Awake() override;
    const char* TypeName() const override { return "ScreenResolution"; }
};

}  // namespace game
