#include "game/app/ScreenResolution.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/QualitySettings.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/RenderSystem.h"
#include "game/core/GamePrefs.h"

namespace game {

namespace {
bool gMeasured = false;  // the measuring has run in this process
}  // namespace

ScreenResolution::Decision ScreenResolution::Decide(const Device& d) {
    using O = rv::ScreenOrientation;
    Decision out;
    const bool portrait = d.orientation == O::Portrait || d.orientation == O::PortraitUpsideDown;
    const bool landscape = d.orientation == O::LandscapeLeft || d.orientation == O::LandscapeRight;
    if (d.height > kLargeSide && portrait) out.resolution = rv::Resolution{720, 1280};
    else if (d.width > kLargeSide && landscape) out.resolution = rv::Resolution{1280, 720};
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
            rv::Log::Info(
                "ScreenResolution: {}x{} left as it is on a desktop (a phone would render at {}x{})",
                device.width, device.height, d.resolution->width, d.resolution->height);
    }
    if (d.qualityLevel) {
        rv::Log::Info("ScreenResolution: {} MB of memory, quality level {}", device.memoryMegabytes,
                      *d.qualityLevel);
        rv::QualitySettings::SetQualityLevel(*d.qualityLevel);
    }
    ApplyQuality(false);
}

ScreenResolution::QualityChoice ScreenResolution::ChooseQuality(const QualityInputs& in) {
    auto valid = [](const std::optional<int>& v) { return v && *v >= 0 && *v < kLevels; };
    if (in.memoryMegabytes < kLowMemoryMegabytes) return {0, false, "low memory"};
    if (valid(in.playerLevel)) return {*in.playerLevel, false, "the player's choice"};
    if (valid(in.autoLevel)) return {*in.autoLevel, false, "measured on an earlier start"};
    return {kAutoStartLevel, true, "to be measured"};
}

void ScreenResolution::ApplyQuality(bool driving) {
    QualityInputs in;
    in.memoryMegabytes = rv::SystemInfo::systemMemorySize();
    if (GamePrefs::HasKey(QualityLevel)) in.playerLevel = GamePrefs::GetInt(QualityLevel);
    if (GamePrefs::HasKey(QualityLevelAuto)) in.autoLevel = GamePrefs::GetInt(QualityLevelAuto);
    // -1 is the player's "automatic"; anything else outside the list is a bad value.
    if (in.playerLevel && *in.playerLevel != -1 && (*in.playerLevel < 0 || *in.playerLevel >= kLevels))
        rv::Log::Warn("ScreenResolution: \"{}\" = {} is not a quality level; chosen automatically",
                      QualityLevel, *in.playerLevel);
    const QualityChoice c = ChooseQuality(in);
    // While the measuring runs it owns the level; a run left before it finished (the menu
    // is back) is measured again on the next run.
    rv::RenderSystem* render = rv::RenderSystem::Current();
    if (render && render->qualityTuning()) {
        if (driving) return;
        render->StopQualityTuning();
        gMeasured = false;
    }
    rv::QualitySettings::SetQualityLevel(c.level);
    if (!c.measure || !driving || gMeasured || !render) return;
    rv::QualityTuner::Options options;
    // The top level's smooth edges cost about as much again as the rest of a frame on
    // software GL: tried only where frames take under half the budget.
    options.ceilingLevel = kLevels - 1;
    // A VR run draws the world twice; its aim is 45 fps, so it does not pull a phone's
    // level down to what two eyes need.
    if (GamePrefs::VrMode()) options.budgetMs = 1000.0f / kVrAimFps;
    if (render->StartQualityTuning(options, [](int level, bool finished) {
            if (finished) GamePrefs::SetInt(QualityLevelAuto, level);
        }))
        gMeasured = true;
}

}  // namespace game
