/*
 * Writes the stored level name into the info text while the panel is enabled and puts the
 * placeholder back when it is disabled, so the next enable finds it again. Button names lead
 * either to the video or back to the level selection. A watched video marks the level, moves the
 * stored name on by one and leaves the panel.
 */
#include "game/menus/videoUnlockLevel.h"

#include <charconv>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/core/GamePrefs.h"

namespace game {

namespace {
void ReplaceFirst(std::string& text, const std::string& from, const std::string& to) {
    // An empty `from` would match at position 0 and insert `to` at the front.
    if (from.empty()) return;
    const size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
}
}  // namespace

void videoUnlockLevel::OnEnable() {
    Nox::OnEnable();
    if (auto* t = buttonText.Get()) t->SetText(IsVideoAdAvailable() ? "Watch Video " : "Not Available NOW");
    nextLevel = GamePrefs::GetString("nextLevel", "Level_2");
    if (auto* t = infoText.Get()) {
        std::string s = t->text;
        ReplaceFirst(s, kPlaceholder, nextLevel);
        t->SetText(s);
    }
}

void videoUnlockLevel::OnDisable() {
    Nox::OnDisable();
    if (auto* t = infoText.Get()) {
        std::string s = t->text;
        ReplaceFirst(s, nextLevel, kPlaceholder);
        t->SetText(s);
    }
}

void videoUnlockLevel::OnButtonClick(const std::string& sender) {
    if (sender.find("watchVideo") != std::string::npos) ShowVideoReWard();
    if (sender.find("backToLevelSelection") != std::string::npos) BackToLevels();
}

void videoUnlockLevel::OnVideoWatched() {
    // A stored name that is not "Level_" + number is logged and offered again, not parsed
    // into a crash.
    const size_t bar = nextLevel.find('_');
    int n = 0;
    const char* first = nextLevel.data() + (bar == std::string::npos ? 0 : bar + 1);
    const char* last = nextLevel.data() + nextLevel.size();
    const auto [end, ec] = std::from_chars(first, last, n);
    // The digits must reach the end of the name: "Level_7" gives 7, while "Level_7b" stops at the
    // b and is refused. INT32_MAX is refused because n + 1 below would overflow.
    if (bar == std::string::npos || ec != std::errc() || end != last || n < 0 || n == INT32_MAX) {
        rv::Log::Warn("videoUnlockLevel: \"nextLevel\" = '{}' is not Level_<number>; nothing unlocked",
                      nextLevel);
        BackToLevels();
        return;
    }
    GamePrefs::SetInt(nextLevel.c_str(), 3);
    // Only the stored name advances. The member keeps the old one, which OnDisable has to find in
    // the text.
    GamePrefs::SetString("nextLevel", "Level_" + std::to_string(n + 1));
    BackToLevels();
}

void videoUnlockLevel::BackToLevels() {
    if (auto* g = LevelSelMenu.Get()) g->SetActive(true);
    gameObject()->SetActive(false);
}

}  // namespace game
