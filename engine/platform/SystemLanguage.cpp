// Locale codes to languages. Only the language part decides, except for Chinese, where the
// script (Hans/Hant) or the region (CN, SG / TW, HK, MO) picks the written form.
#include "engine/platform/SystemLanguage.h"

#include <cctype>
#include <string>

namespace rv {
namespace {

// Turns a locale string into a language and a language into its printable name, using two constant
// tables and no mutable state. SystemLanguageFromLocale lowercases the string and splits it at the
// first separator; the front part is looked up in kCodes, while for Chinese the remainder goes
// through HasPart. SystemLanguageName goes the other way from enum value to text, through kNames.
// The two tables are independent, so a new language needs an enum value, a name at the same
// position and at least one code.
struct Code {
    const char* code;
    SystemLanguage language;
};
// Codes must be lowercase, because the input is lowercased before it is compared. Several codes
// may share a language, as "he" and "iw" do for Hebrew. "zh" has no row because it is decided
// before this table is searched.
constexpr Code kCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"no", SystemLanguage::Norwegian},
    {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
    {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
    {"hi", SystemLanguage::Hindi},
};

// Indexed by the enum's numeric value, so the order must follow SystemLanguage exactly: Afrikaans
// is 0, Unknown is 43.
constexpr const char* kNames[] = {"Afrikaans",
                                  "Arabic",
                                  "Basque",
                                  "Belarusian",
                                  "Bulgarian",
                                  "Catalan",
                                  "Chinese",
                                  "Czech",
                                  "Danish",
                                  "Dutch",
                                  "English",
                                  "Estonian",
                                  "Faroese",
                                  "Finnish",
                                  "French",
                                  "German",
                                  "Greek",
                                  "Hebrew",
                                  "Hungarian",
                                  "Icelandic",
                                  "Indonesian",
                                  "Italian",
                                  "Japanese",
                                  "Korean",
                                  "Latvian",
                                  "Lithuanian",
                                  "Norwegian",
                                  "Polish",
                                  "Portuguese",
                                  "Romanian",
                                  "Russian",
                                  "SerboCroatian",
                                  "Slovak",
                                  "Slovenian",
                                  "Spanish",
                                  "Swedish",
                                  "Thai",
                                  "Turkish",
                                  "Ukrainian",
                                  "Vietnamese",
                                  "ChineseSimplified",
                                  "ChineseTraditional",
                                  "Hindi",
                                  "Unknown"};
// Catches a missing or extra name at build time, relying on Unknown being the last enum value. It
// compares counts only, so two swapped names would still compile.
static_assert(std::size(kNames) == static_cast<size_t>(SystemLanguage::Unknown) + 1);

bool HasPart(const std::string& rest, const char* part) {
    // Parts are separated by '_', '-', '.' or '@'; compare whole parts only.
    const std::string p = part;
    size_t start = 0;
    // With rest "hant-tw" and part "tw", the first pass compares "hant", then start becomes 5 and
    // "tw" matches. After the last part start is size + 1, which ends the loop before compare
    // could throw for a position past the end.
    while (start <= rest.size()) {
        size_t end = rest.find_first_of("_-.@", start);
        if (end == std::string::npos) end = rest.size();
        if (rest.compare(start, end - start, p) == 0) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
    std::string s;
    // The cast to unsigned char matters: tolower is undefined for negative values other than EOF,
    // which a non-ASCII byte can be where char is signed.
    for (char c : locale) s += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const size_t cut = s.find_first_of("_-.@");
    const std::string lang = s.substr(0, cut);
    // "fr_FR.UTF-8" gives lang "fr" and rest "fr.utf-8". Without a separator, cut + 1 would wrap
    // to 0 and rest would repeat the whole string, hence the explicit empty case.
    const std::string rest = cut == std::string::npos ? "" : s.substr(cut + 1);
    if (lang == "zh") {
        if (HasPart(rest, "hant") || HasPart(rest, "tw") || HasPart(rest, "hk") || HasPart(rest, "mo"))
            return SystemLanguage::ChineseTraditional;
        if (HasPart(rest, "hans") || HasPart(rest, "cn") || HasPart(rest, "sg"))
            return SystemLanguage::ChineseSimplified;
        // Reached by a bare "zh", or by one whose other parts name no listed script or region,
        // such as "zh.UTF-8".
        return SystemLanguage::Chinese;
    }
    // The whole language part must match, so "fil" is not taken for "fi". "C.UTF-8" is looked up
    // as "c", finds no row and falls through to Unknown.
    for (const auto& c : kCodes)
        if (lang == c.code) return c.language;
    return SystemLanguage::Unknown;
}

const char* SystemLanguageName(SystemLanguage language) {
    const auto i = static_cast<size_t>(language);
    // A value outside the enum, including a negative one that the cast makes huge, yields
    // "Unknown" instead of reading past the table. The result points to a string literal, so
    // callers must not free it.
    return i < std::size(kNames) ? kNames[i] : "Unknown";
}

}  // namespace rv
