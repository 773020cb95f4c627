#include "game/app/ScreenResolution.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/QualitySettings.h"
#include "engine/platform/SystemInfo.h"

ScreenResolution::Decision ScreenResolution::Decide(const Device& d) {
    using O = rv::ScreenOrientation;
    Decision out;
    const bool portrait = d.orientation == O::Portrait || d.orientation == O::PortraitUpsideDown;
    const bool landscape = d.orientation == O::LandscapeLeft || d.orientation == O::LandscapeRight;
    if (d.height > kLargeSide && portrait)
        out.resolution = rv::Resolution{720, 1280};
    else if (d.width > kLargeSide && landscape)
        out.resolution = rv::Resolution{1280, 720};
    if (d.memoryMegabytes < kLowMemoryMegabytes) out.qualityLevel = 0;
    return out;
}

void ScreenResolution::Awake() {
    const Device device{rv::Screen::width(), rv::Screen::height(), rv::Screen::orientation(),
                        rv::SystemInfo::systemMemorySize()};
    const Decision d = Decide(device);
    if (d.resolution) {
        if (rv::Application::isMobilePlatform())
            rv::Screen::SetResolution(d.resolution->width, d.resolution->height, true);
        else
            rv::Log::Info("ScreenResolution: {}x{} left as it is on a desktop (a phone would render at {}x{})",
                          device.width, device.height, d.resolution->width, d.resolution->height);
    }
    if (d.qualityLevel) {
        rv::Log::Info("ScreenResolution: {} MB of memory, quality level {}", device.memoryMegabytes, *d.qualityLevel);
        rv::QualitySettings::SetQualityLevel(*d.qualityLevel);
    }
}
