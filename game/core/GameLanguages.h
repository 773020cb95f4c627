// The game's nine languages: the "LanguageNumber" of each code (the settings' list order),
// where their vocabularies live, and the language a first start picks from the device.
#pragma once
#include <string>
#include <vector>

#include "engine/platform/SystemLanguage.h"

namespace game {

struct LanguageChoice {
    std::string code;  // "en", "fr", ...
    int number = 0;    // "LanguageNumber", 0..8
};

class GameLanguages {
public:
    // In "LanguageNumber" order: en fr ar cn de ja ko pt es.
    static const std::vector<std::string>& Codes();
    // The code of a language number; an out-of-range number gives "" (the caller keeps its language).
    static std::string CodeOf(int number);
    static int NumberOf(const std::string& code);  // -1 when unknown
    static constexpr int kArabic = 2;              // the right-to-left language's number

    // The first start's choice from the device language. A German device starts in German;
    // every other language of the game maps to itself, anything else to English.
    static LanguageChoice FirstStartLanguage(rv::SystemLanguage device);

    // Loads the nine vocabularies from <assets>/localization once per process, sets the
    // fallback, the right-to-left code and the Arabic fixers' switch, and switches to the
    // stored "LanguageNumber". Later calls change nothing.
    static void EnsureLoaded();
    // Switches the localization service to the stored "LanguageNumber" (out of range: English).
    static void ApplyStored();
};

}  // namespace game
