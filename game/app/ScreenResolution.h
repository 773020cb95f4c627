// Device set-up when its object is created: a large phone screen renders at 720 x 1280
// (portrait) or 1280 x 720 (landscape) full screen, and a device with under 600 MB of memory
// drops to the lowest graphics quality. The resolution cap is a phone's: on a desktop the
// window and full-screen choice are the player's, so only the quality rule applies there.
#pragma once
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/platform/Screen.h"

class ScreenResolution : public rv::Behaviour {
public:
    static constexpr int kLargeSide = 1300;        // pixels; a side above it is capped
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

    void Awake() override;
    const char* TypeName() const override { return "ScreenResolution"; }
};
