// Vocabularies live for the whole process: texts of every scene read them, and a language
// switch in the menu holds for the driving scenes after it.
#include "kits/localization/Localization.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/ui/TextShaper.h"

namespace rv::loc {

namespace {

struct State {
    std::map<std::string, Localization::Vocabulary> words;
    std::map<std::string, std::string> reverse;              // fallback text -> key
    std::set<std::pair<std::string, std::string>> reported;  // (code, key) already logged
    std::set<std::string> rightToLeft;
    std::string language = "en";
    std::string fallback = "en";
};

State& S() {
    static State s;
    return s;
}

void RebuildReverse() {
    State& s = S();
    s.reverse.clear();
    auto it = s.words.find(s.fallback);
    if (it == s.words.end()) return;
    for (const auto& [key, text] : it->second) s.reverse.emplace(text, key);  // first key wins
}

// Groups nest a few levels at most ("Common/Button_Next"); a damaged file nested deeper than
// kMaxGroupDepth has those groups counted as bad entries instead of being followed down.
constexpr int kMaxGroupDepth = 32;

void Flatten(const nlohmann::json& j, const std::string& prefix, Localization::Vocabulary& out, int& bad,
             int depth = 0) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string key = prefix.empty() ? it.key() : prefix + "/" + it.key();
        if (it->is_string()) out[key] = it->get<std::string>();
        else if (it->is_object() && depth < kMaxGroupDepth) Flatten(*it, key, out, bad, depth + 1);
        else ++bad;
    }
}

// One vocabulary from its file's text: false with the reason when it is not an object at all;
// entries that are neither text nor group are only counted in `bad` (the rest still shows).
bool ParseWords(const std::string& jsonText, Localization::Vocabulary& out, int& bad, std::string& error) {
    const std::optional<nlohmann::json> parsed = JsonFile::ParseObject(jsonText, error);
    if (!parsed) return false;
    Flatten(*parsed, "", out, bad);
    return true;
}

void ReportSkipped(const std::string& source, int bad) {
    if (bad > 0)
        Log::Warn("Localization: {} has {} entries that are neither text nor group; skipped", source, bad);
}

}  // namespace

bool Localization::Parse(const std::string& jsonText, Vocabulary& out, const std::string& source) {
    int bad = 0;
    std::string error;
    if (!ParseWords(jsonText, out, bad, error)) {
        Log::Warn("Localization: {} is not a JSON object of texts ({}); its vocabulary stays empty", source,
                  error);
        return false;
    }
    ReportSkipped(source, bad);
    return true;
}

int Localization::LoadFolder(const std::string& dir, const std::vector<std::string>& codes) {
    int read = 0;
    for (const std::string& code : codes) {
        const std::string path = dir + "/" + code + ".json";
        // A file that cannot be read or is not an object leaves the vocabulary empty, so the
        // language shows the fallback language's texts.
        int bad = 0;
        bool parsed = false;
        auto parse = [&](const std::string& text, Vocabulary& out, std::string& error) {
            parsed = ParseWords(text, out, bad, error);
            return parsed;
        };
        Vocabulary words =
            JsonFile::Load(path, "Localization", parse, Vocabulary{},
                           fmt::format("an empty vocabulary ('{}' falls back to '{}')", code, Fallback()));
        if (parsed) {
            ReportSkipped(path, bad);
            ++read;
        }
        SetVocabulary(code, std::move(words));
    }
    return read;
}

void Localization::SetVocabulary(const std::string& code, Vocabulary words) {
    S().words[code] = std::move(words);
    if (code == S().fallback) RebuildReverse();
}

const Localization::Vocabulary* Localization::VocabularyOf(const std::string& code) {
    auto it = S().words.find(code);
    return it == S().words.end() ? nullptr : &it->second;
}

std::vector<std::string> Localization::Codes() {
    std::vector<std::string> out;
    for (const auto& [code, w] : S().words) out.push_back(code);
    return out;
}

bool Localization::SetLanguage(const std::string& code) {
    if (!VocabularyOf(code)) {
        Log::Warn("Localization: no vocabulary for language '{}'; staying in '{}'", code, S().language);
        return false;
    }
    S().language = code;
    rv::ui::TextShaper::SetLanguage(code);
    LanguageChanged.Raise(code);
    return true;
}

const std::string& Localization::Language() { return S().language; }

void Localization::SetFallback(const std::string& code) {
    S().fallback = code;
    RebuildReverse();
}
const std::string& Localization::Fallback() { return S().fallback; }

void Localization::SetRightToLeftCodes(std::set<std::string> codes) { S().rightToLeft = std::move(codes); }
bool Localization::IsRightToLeft(const std::string& code) { return S().rightToLeft.count(code) > 0; }

bool Localization::Has(const std::string& code, const std::string& key) {
    const Vocabulary* v = VocabularyOf(code);
    return v && v->count(key) > 0;
}

std::string Localization::Get(const std::string& key) {
    State& s = S();
    if (const Vocabulary* v = VocabularyOf(s.language)) {
        auto it = v->find(key);
        if (it != v->end()) return it->second;
    }
    const Vocabulary* fb = VocabularyOf(s.fallback);
    auto it = fb ? fb->find(key) : Vocabulary::const_iterator{};
    const bool inFallback = fb && it != fb->end();
    if (s.reported.insert({s.language, key}).second) {
        if (inFallback)
            Log::Warn("Localization: '{}' has no text for '{}'; showing the '{}' text", s.language, key,
                      s.fallback);
        else Log::Warn("Localization: no language has a text for '{}'; showing the key", key);
    }
    return inFallback ? it->second : key;
}

std::string Localization::KeyOfFallbackText(const std::string& text) {
    auto it = S().reverse.find(text);
    return it == S().reverse.end() ? std::string() : it->second;
}

void Localization::Reset() {
    S() = State{};
    LanguageChanged.Clear();
}

}  // namespace rv::loc
