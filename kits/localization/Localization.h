// The localization service: one vocabulary (key -> text) per language code, the current
// language, and the switch that re-applies every tagged text. Keys are paths such as
// "Common/Button_Next". A key missing from the current vocabulary falls back to the
// fallback language's text with one log line per language and key; a key missing there too
// shows the key itself. The service knows no language by heart: the game hands it its codes,
// its files and which codes read right to left.
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace rv::loc {

class Localization {
public:
    using Vocabulary = std::map<std::string, std::string>;

    // Reads <dir>/<code>.json for every code: a JSON object of key -> text, where nested
    // objects join their keys with "/" ({"Common": {"Button_Next": "NEXT"}}). A missing or
    // bad file is logged and leaves that vocabulary empty. Returns the number of files read.
    static int LoadFolder(const std::string& dir, const std::vector<std::string>& codes);
    // Parses one vocabulary from JSON text; false (and a log line naming `source`) on error.
    static bool Parse(const std::string& jsonText, Vocabulary& out, const std::string& source);
    static void SetVocabulary(const std::string& code, Vocabulary words);
    static const Vocabulary* VocabularyOf(const std::string& code);
    static std::vector<std::string> Codes();  // every code with a vocabulary, sorted

    // Switch every tagged text to `code` (one with a vocabulary; else logged and ignored).
    // Also tells the text shaper, so Han characters take the face of that language.
    static bool SetLanguage(const std::string& code);
    static const std::string& Language();
    // The language of last resort ("en" unless the game says otherwise).
    static void SetFallback(const std::string& code);
    static const std::string& Fallback();
    static void SetRightToLeftCodes(std::set<std::string> codes);
    static bool IsRightToLeft(const std::string& code);
    static bool IsRightToLeft() { return IsRightToLeft(Language()); }

    // The text of `key` in the current language (fallbacks as above).
    static std::string Get(const std::string& key);
    static bool Has(const std::string& code, const std::string& key);
    // The key whose fallback-language text is exactly `text` ("" when none): how texts
    // written by code in the fallback language are found and translated.
    static std::string KeyOfFallbackText(const std::string& text);

    // Raised after every language switch, with the new code.
    inline static rv::Event<const std::string&> LanguageChanged;

    // Forget every vocabulary and the current language (tests, a fresh start).
    static void Reset();
};

}  // namespace rv::loc
