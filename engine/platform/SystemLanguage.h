// The device's system language and its mapping from locale codes ("fr_FR.UTF-8", "zh-Hant-TW").
#pragma once
#include <string_view>

namespace rv {

enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Hindi,
    Unknown
};

// A POSIX or BCP 47 locale ("de_DE.UTF-8", "pt-BR", "zh_TW", "zh-Hans") to its language.
// Chinese with a script or region names Simplified or Traditional; plain "zh" is Chinese.
// "C", "POSIX", empty and unknown codes give Unknown.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);
const char* SystemLanguageName(SystemLanguage language);  // "French", "ChineseSimplified", ...

}  // namespace rv
