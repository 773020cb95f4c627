/*
 * Maps the stored language number to a code by its position in one ordered list, and drives the
 * localization kit with the result. EnsureLoaded sets up the fallback and right-to-left handling,
 * loads the vocabularies and ends in ApplyStored, which can also be called alone after the stored
 * number changes.
 */
#include "game/core/GameLanguages.h"

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/platform/Application.h"
#include "game/core/GameKeys.h"
#include "game/core/GamePrefs.h"
#include "kits/localization/Localization.h"
#include "kits/localization/RtlTextFixer.h"

namespace game {

using rv::SystemLanguage;

const std::vector<std::string>& GameLanguages::Codes() {
    static const std::vector<std::string> codes = {"en", "fr", "ar", "cn", "de", "ja", "ko", "pt", "es"};
    return codes;
}

std::string GameLanguages::CodeOf(int number) {
    if (number < 0 || number >= static_cast<int>(Codes().size())) return {};
    return Codes()[number];
}

int GameLanguages::NumberOf(const std::string& code) {
    for (size_t i = 0; i < Codes().size(); ++i)
        if (Codes()[i] == code) return static_cast<int>(i);
    return -1;
}

// The numbers repeat the positions in Codes(), so reordering that list means changing them here
// and in kArabic too.
LanguageChoice GameLanguages::FirstStartLanguage(SystemLanguage device) {
    // Tested in this order, the first match wins. German maps to "de": a German phone
    // should not start in English (and a Dutch one gets English, not German).
    switch (device) {
        case SystemLanguage::French: return {"fr", 1};
        case SystemLanguage::Arabic: return {"ar", 2};
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
        case SystemLanguage::ChineseTraditional: return {"cn", 3};
        case SystemLanguage::German: return {"de", 4};
        case SystemLanguage::Japanese: return {"ja", 5};
        case SystemLanguage::Korean: return {"ko", 6};
        case SystemLanguage::Portuguese: return {"pt", 7};
        case SystemLanguage::Spanish: return {"es", 8};
        default: return {"en", 0};
    }
}

void GameLanguages::EnsureLoaded() {
    static bool loaded = false;
    if (loaded) return;
    // Set before the work starts, so a load that comes up short is not tried again.
    loaded = true;
    rv::loc::Localization::SetFallback("en");
    rv::loc::Localization::SetRightToLeftCodes({"ar"});
    rv::loc::RtlTextFixer::rtlValue = kArabic;
    rv::loc::RtlTextFixer::switchKey = GameKeys::LanguageNumber;
    const int read =
        rv::loc::Localization::LoadFolder(rv::Application::dataPath() + "/localization", Codes());
    // Missing vocabularies are only logged; the stored language is still applied.
    if (read < static_cast<int>(Codes().size()))
        rv::Log::Warn("Languages: {} of {} vocabularies read", read, Codes().size());
    ApplyStored();
}

void GameLanguages::ApplyStored() {
    // A stored number out of range reads as the nearest language (one log line).
    std::string code =
        CodeOf(GamePrefs::NearestIndex(GameKeys::LanguageNumber, static_cast<int>(Codes().size())));
    // Covers a number CodeOf cannot map, so SetLanguage is not handed an empty code.
    if (code.empty()) code = "en";
    rv::loc::Localization::SetLanguage(code);
}

}  // namespace game
