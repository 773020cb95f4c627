// Choices are written only when the player presses a button; until then the defaults hold
// without a key in the store.
#include "game/menus/GraphicsDialog.h"

#include <algorithm>
#include <string>

#include "game/app/DisplayOptions.h"
#include "game/app/ScreenResolution.h"
#include "game/core/GamePrefs.h"
#include "kits/localization/LocalizedText.h"

namespace game {

namespace {
// Pairs a localization key with the one argument its text may take; an empty arg goes with
// captions that need none.
struct Key {
    std::string key, arg;
};
Key Tr(const std::string& key, const std::string& arg = "") { return {key, arg}; }
// Writes through the handle only while it resolves, so a caption that was never bound is skipped
// and the other rows still refresh.
void Set(const rv::Handle<rv::loc::LocalizedText>& t, const Key& k) {
    if (rv::loc::LocalizedText* text = t.Get()) text->SetKey(k.key, k.arg);
}
const char* OnOff(bool on) { return on ? "Graphics/On" : "Graphics/Off"; }
}  // namespace

void GraphicsDialog::NextQuality() {
    // A missing key counts as -1, automatic, so the first press on a fresh save goes to level 0.
    int level = GamePrefs::HasKey(ScreenResolution::QualityLevel)
                    ? GamePrefs::GetInt(ScreenResolution::QualityLevel)
                    : -1;
    // The upper test is made before the step: with six levels, 4 becomes 5, while 5 or a stored
    // value out of range returns to -1.
    if (level < -1 || level >= ScreenResolution::kLevels - 1) level = -1;
    else ++level;
    // Automatic is stored as -1, not by removing the key; Refresh reads both alike.
    GamePrefs::SetInt(ScreenResolution::QualityLevel, level);
    ScreenResolution::ApplyQuality(false);
    Refresh();
}

void GraphicsDialog::NextFrameCap() {
    const auto& choices = DisplayOptions::FrameCapChoices();
    auto at = std::find(choices.begin(), choices.end(), DisplayOptions::frameCap());
    // A cap that is not among the choices, or the last one, leads to the first; testing at + 1
    // against end() keeps the dereference inside the list.
    const int next = at == choices.end() || at + 1 == choices.end() ? choices.front() : *(at + 1);
    GamePrefs::SetInt(DisplayOptions::FrameCap, next);
    DisplayOptions::Apply();
    Refresh();
}

void GraphicsDialog::ToggleVSync() {
    GamePrefs::SetInt(DisplayOptions::VSync, DisplayOptions::vSync() ? 0 : 1);
    DisplayOptions::Apply();
    Refresh();
}

void GraphicsDialog::NextTextSize() {
    GamePrefs::SetInt(DisplayOptions::TextSize,
                      (DisplayOptions::textSize() + 1) % DisplayOptions::kTextSizes);
    DisplayOptions::Apply();
    Refresh();
}

// Only the stored value and the caption change here; no DisplayOptions::Apply follows, unlike the
// other toggle.
void GraphicsDialog::ToggleSoundCues() {
    GamePrefs::SetInt(DisplayOptions::SoundCues, DisplayOptions::soundCues() ? 0 : 1);
    Refresh();
}

void GraphicsDialog::Refresh() {
    const int level = GamePrefs::HasKey(ScreenResolution::QualityLevel)
                          ? GamePrefs::GetInt(ScreenResolution::QualityLevel)
                          : -1;
    // Level 3 gives the key "Graphics/Level3"; anything outside the range shows as automatic.
    Set(qualityText, level >= 0 && level < ScreenResolution::kLevels
                         ? Tr("Graphics/Level" + std::to_string(level))
                         : Tr("Graphics/Auto"));
    const int cap = DisplayOptions::frameCap();
    // The two special caps are tested first, because only a plain rate may be printed as a number:
    // 60 becomes "Graphics/Fps" with the argument "60".
    Set(frameCapText, cap == DisplayOptions::kFollowDisplay
                          ? Tr("Graphics/Display", std::to_string(DisplayOptions::DisplayHz()))
                      : cap == DisplayOptions::kUncapped ? Tr("Graphics/Uncapped")
                                                         : Tr("Graphics/Fps", std::to_string(cap)));
    Set(vSyncText, Tr(OnOff(DisplayOptions::vSync())));
    // Indexed directly by textSize(), so the order must follow the stored values, and a larger
    // kTextSizes needs another key here.
    static const char* const sizes[] = {"Graphics/TextNormal", "Graphics/TextLarge", "Graphics/TextLarger"};
    Set(textSizeText, Tr(sizes[DisplayOptions::textSize()]));
    Set(soundCuesText, Tr(OnOff(DisplayOptions::soundCues())));
}

const rv::MethodTable& GraphicsDialog::Methods() const {
    static const rv::MethodTable table{
        RV_METHOD(GraphicsDialog, NextQuality), RV_METHOD(GraphicsDialog, NextFrameCap),
        RV_METHOD(GraphicsDialog, ToggleVSync), RV_METHOD(GraphicsDialog, NextTextSize),
        RV_METHOD(GraphicsDialog, ToggleSoundCues)};
    return table;
}

}  // namespace game
