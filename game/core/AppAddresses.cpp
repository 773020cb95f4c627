// The addresses file. An address is checked with the same policy that opens it, so a file
// that names a scheme the game would refuse is caught when it is read, not when a player
// taps a picture.
#include "game/core/AppAddresses.h"

#include <fmt/format.h>

#include <cctype>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/TuningFile.h"
#include "engine/platform/Application.h"
#include "engine/platform/UrlPolicy.h"
#include "game/core/GameMode.h"

namespace game {

namespace {
// Checks `prefix + text` but stores only `text`, so the stored value stays without the prefix its
// opener adds. The policy's own output in `safe` is dropped, and `out` is written only after the
// check passes. The returns use the comma operator: the message is assigned to `error`, then the
// whole expression yields false.
bool ReadAddress(const nlohmann::json& j, const std::string& field, std::string& out, std::string& error,
                 const std::string& prefix = "") {
    if (!j.is_string()) return error = field + " is not a text", false;
    const std::string text = j.get<std::string>();
    std::string safe, reason;
    if (!rv::UrlPolicy::Check(prefix + text, safe, reason)) return error = field + ": " + reason, false;
    out = text;
    return true;
}

// A top-level address key of the table; `prefix` is what the opener puts before it.
void AddAddress(rv::TuningFile<AppAddresses>& t, const char* key, std::string AppAddresses::*m,
                const char* prefix, const char* description) {
    // The lambdas outlive this call inside the table and hold `key` and `prefix` as bare pointers,
    // so pass string literals or other text that lives as long as the table.
    t.AddCustom(
        key,
        [key, m, prefix](const nlohmann::json& v, AppAddresses& a, std::string& error) {
            return ReadAddress(v, key, a.*m, error, prefix);
        },
        [m](const AppAddresses& d) { return "\"" + d.*m + "\""; }, "an address the URL policy allows",
        description);
}

// Fills `out` with exactly `n` floats, so the caller must point it at a vector with at least that
// many components. Elements are stored as they pass: with [0.2, 0.5, 7] the first two are already
// written when the third fails, so `out` must not be used after false.
bool ReadColor(const nlohmann::json& c, const std::string& at, int n, float* out, std::string& error) {
    if (!c.is_array() || c.size() != static_cast<size_t>(n))
        return error = fmt::format("{} is not {} numbers", at, n), false;
    for (int i = 0; i < n; ++i) {
        if (!c[i].is_number() || !rv::JsonFile::InRange(c[i].get<double>(), 0, 1))
            return error = fmt::format("{} is not {} numbers in 0..1", at, n), false;
        out[i] = c[i].get<float>();
    }
    return true;
}

// A missing key and an empty or non-string value get different messages, and `at` places the error
// in the list, as in "promotedApps[1].name is missing".
bool ReadText(const nlohmann::json& j, const std::string& key, const std::string& at, std::string& out,
              std::string& error) {
    if (!j.contains(key)) return error = at + "." + key + " is missing", false;
    if (!j[key].is_string() || j[key].get<std::string>().empty())
        return error = at + "." + key + " is not a text", false;
    out = j[key].get<std::string>();
    return true;
}

// All the fields are optional, and one that is absent leaves the default from PromotedAppLook in
// place. A field that is present but malformed fails the whole look.
bool ReadLook(const nlohmann::json& j, const std::string& at, PromotedAppLook& look, std::string& error) {
    if (!j.is_object()) return error = at + " is not an object", false;
    if (j.contains("subject")) {
        if (!j["subject"].is_string()) return error = at + ".subject is not a text", false;
        look.subject = j["subject"].get<std::string>();
        // Only letters pass, so "jeep" is accepted while "Jeep", "off road" and "jeep2" are
        // refused. An empty subject passes too and reads the same as none given. The cast is
        // needed because std::islower is undefined for negative char values.
        for (char c : look.subject)
            if (!std::islower(static_cast<unsigned char>(c)))
                return error = at + ".subject is not one lower-case word", false;
    }
    if (j.contains("sky") && !ReadColor(j["sky"], at + ".sky", 3, &look.sky[0], error)) return false;
    if (j.contains("ground") && !ReadColor(j["ground"], at + ".ground", 3, &look.ground[0], error))
        return false;
    return true;
}

// Requires the package, the name and all three links; picture, color and look may be absent and
// then keep their defaults. `app` is filled field by field, so after false it is half read and the
// caller has to discard it.
bool ReadApp(const nlohmann::json& j, const std::string& at, PromotedApp& app, std::string& error) {
    if (!j.is_object()) return error = at + " is not an object", false;
    if (!j.contains("package") || !j["package"].is_string() || j["package"].get<std::string>().empty())
        return error = at + ".package is not a package name", false;
    app.package = j["package"].get<std::string>();
    for (char c : app.package)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_')
            return error = at + ".package has a character a package name cannot have", false;
    if (!ReadText(j, "name", at, app.name, error)) return false;
    if (j.contains("picture")) {
        if (!j["picture"].is_string()) return error = at + ".picture is not a text", false;
        app.picture = j["picture"].get<std::string>();
    }
    // The tint needs four numbers, alpha included, whereas the look's sky and ground take three; a
    // three-number color is an error rather than an opaque tint.
    if (j.contains("color") && !ReadColor(j["color"], at + ".color", 4, &app.color[0], error)) return false;
    if (j.contains("look") && !ReadLook(j["look"], at + ".look", app.look, error)) return false;
    // Pairing each key with its member lets one loop apply the same rule and wording to the three
    // links. A further link needs only a row here, plus its place in WhyNotAnotherApp's own list.
    const std::pair<const char*, std::string PromotedApp::*> links[] = {
        {"menuLink", &PromotedApp::menuLink},
        {"popUpLink", &PromotedApp::popUpLink},
        {"quitLink", &PromotedApp::quitLink}};
    for (const auto& [key, member] : links) {
        if (!j.contains(key)) return error = at + "." + key + " is missing", false;
        if (!ReadAddress(j[key], at + "." + key, app.*member, error)) return false;
    }
    return true;
}

// Lower-case letter-and-digit runs: "Roadvane Parking-Jam" -> roadvane, parking, jam.
std::vector<std::string> Words(const std::string& text) {
    // Starts with one empty word so that back() is valid from the first character. A separator
    // opens a new word only when the current one has letters, so "a - b" gives two words, and an
    // empty word left at the end is dropped below.
    std::vector<std::string> words(1);
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            words.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        else if (!words.back().empty()) words.emplace_back();
    }
    if (words.back().empty()) words.pop_back();
    return words;
}

// The mode word in `text`, alone or as two words run together ("one way"); "" for none.
std::string ModeWordIn(const std::string& text) {
    const std::vector<std::string> words = Words(text);
    // The words compared are already lower-case and hold only letters and digits, so an entry of
    // kModeWords with a capital, space or hyphen could not match.
    auto isMode = [](const std::string& w) {
        for (std::string_view m : game_mode::kModeWords)
            if (w == m) return true;
        return false;
    };
    // Whole words are compared, not substrings, so a mode word buried inside a longer word does
    // not count. At each position the single word is tried before the pair: "one", "way" is joined
    // to "oneway" and looked up in that form.
    for (size_t i = 0; i < words.size(); ++i) {
        if (isMode(words[i])) return words[i];
        if (i + 1 < words.size() && isMode(words[i] + words[i + 1])) return words[i] + words[i + 1];
    }
    return "";
}

// The store id a link opens ("...details?id=com.a&referrer=..." -> "com.a"); "" for a link
// that names none.
std::string StoreIdOf(const std::string& link) {
    const size_t q = link.find('?');
    if (q == std::string::npos) return "";
    // Walks the query one parameter at a time. In "details?hl=en&id=com.a#top" the first step sees
    // "hl=en" and moves past the '&', the second matches "id=" and stops at the '#', giving
    // "com.a". Matching only at a parameter's start keeps "pid=com.b" from being taken for an id.
    size_t at = q + 1;
    while (at < link.size()) {
        size_t end = link.find_first_of("&#", at);
        if (end == std::string::npos) end = link.size();
        if (link.compare(at, 3, "id=") == 0) return link.substr(at + 3, end - at - 3);
        if (end >= link.size() || link[end] == '#') break;
        at = end + 1;
    }
    return "";
}

// Why a package is this game or one of its modes ("" when it is neither).
std::string WhyNotAnotherPackage(const std::string& package) {
    const std::string self = rv::Application::identifier();
    // The added dot limits the prefix match to packages beneath this one: for "com.x.game",
    // "com.x.game.lite" counts as this game but "com.x.game2" does not.
    if (package == self || package.rfind(self + ".", 0) == 0) return "is this game";
    if (std::string mode = ModeWordIn(package); !mode.empty()) return "is this game's " + mode + " mode";
    return "";
}
}  // namespace

// The tests run from package to name to links and the first reason found is returned; the caller
// puts it straight into a log sentence, so each one has to read on after the app's name.
std::string AppAddresses::WhyNotAnotherApp(const PromotedApp& app) {
    if (std::string why = WhyNotAnotherPackage(app.package); !why.empty()) return why;
    const std::vector<std::string> name = Words(app.name);
    // Comparing word lists ignores case and punctuation. The empty check matters because a name
    // without any ASCII letter or digit yields no words, and two empty lists would compare equal.
    if (!name.empty() && name == Words(rv::Application::productName())) return "is this game";
    if (std::string mode = ModeWordIn(app.name); !mode.empty()) return "is this game's " + mode + " mode";
    for (const std::string* link : {&app.menuLink, &app.popUpLink, &app.quitLink}) {
        const std::string id = StoreIdOf(*link);
        // A link that carries no id, such as a search page, is let through; only an id that
        // differs from the entry's package counts against it.
        if (!id.empty() && id != app.package) return "has a link to another store page (" + id + ")";
    }
    return "";
}

AppAddresses AppAddresses::Defaults() {
    AppAddresses a;
    a.privacyUrl = "https://roadvane.example/privacy";
    // The publisher's page: every other app, and never one of this game's modes. The apps
    // themselves come from the file only; without it nothing is promoted.
    a.consentPromoLink = "market://search?q=pub:Roadvane";
    // Has no trailing slash, since StorePage() appends "/store/apps/details" directly.
    a.storeHost = "https://play.google.com";
    a.feedbackAddress = "feedback@roadvane.example";
    return a;
}

const rv::TuningFile<AppAddresses>& AppAddresses::Table() {
    // Built on the first call and shared from then on, so the functions below all work with the
    // same keys and the same cached values.
    static const rv::TuningFile<AppAddresses> table = [] {
        rv::TuningFile<AppAddresses> t("AppAddresses", "app/addresses.json", &AppAddresses::Defaults);
        t.fallbackName = "the built-in addresses";
        AddAddress(t, "privacyUrl", &AppAddresses::privacyUrl, "",
                   "the privacy page opened from the consent dialog");
        t.AddCustom(
            "consentPromoLink",
            [](const nlohmann::json& v, AppAddresses& a, std::string& error) {
                std::string link;
                // Read into a local first, so a link that is turned down below leaves the earlier
                // value of `a.consentPromoLink` untouched.
                if (!ReadAddress(v, "consentPromoLink", link, error)) return false;
                // Another app's page only; the publisher's page stays in its place otherwise.
                const std::string id = StoreIdOf(link);
                // A link without an id has no package to test and is accepted. One that opens this
                // game is only logged and skipped: returning true keeps the rest of the file in
                // use, where false would reject it.
                if (std::string why = id.empty() ? "" : WhyNotAnotherPackage(id); !why.empty()) {
                    rv::Log::Warn("AppAddresses: consentPromoLink opens {}, which {}; not promoted", id, why);
                    return true;
                }
                a.consentPromoLink = link;
                return true;
            },
            [](const AppAddresses& d) { return "\"" + d.consentPromoLink + "\""; },
            "an address the URL policy allows, to another app", "the consent panel's promotion link");
        t.AddCustom(
            "storeHost",
            [](const nlohmann::json& v, AppAddresses& a, std::string& error) {
                if (!ReadAddress(v, "storeHost", a.storeHost, error)) return false;
                // A host, not a page: the store page's path and query are added to it.
                const std::string& h = a.storeHost;
                if (h.rfind("https://", 0) != 0 || h.find_first_of("/?#", 8) != std::string::npos)
                    return error = "storeHost is not an https host without a path", false;
                return true;
            },
            [](const AppAddresses& d) { return "\"" + d.storeHost + "\""; }, "https://host, no path",
            "the app store's host; the rate-us and store pages are its /store/apps/details");
        t.AddCustom(
            "feedbackAddress",
            [](const nlohmann::json& v, AppAddresses& a, std::string& error) {
                if (!v.is_string()) return error = "feedbackAddress is not a text", false;
                std::string reason;
                // Only the address: what follows a '?' in a mail link (headers, an attachment,
                // more recipients) is the game's own subject and body, never the file's.
                if (!rv::UrlPolicy::IsPlainMailAddress(v.get<std::string>(), reason))
                    return error = "feedbackAddress: " + reason, false;
                a.feedbackAddress = v.get<std::string>();
                return true;
            },
            [](const AppAddresses& d) { return "\"" + d.feedbackAddress + "\""; }, "a plain mail address",
            "the feedback mail address, without \"mailto:\" (no '?', '&' or headers)");
        t.AddCustom(
            "promotedApps",
            [](const nlohmann::json& list, AppAddresses& a, std::string& error) {
                if (!list.is_array()) return error = "promotedApps is not a list of apps", false;
                // Collected in a local list and moved over only after each entry has been read, so
                // an error halfway leaves the earlier promotedApps whole.
                std::vector<PromotedApp> apps;
                for (size_t i = 0; i < list.size(); ++i) {
                    PromotedApp app;
                    const std::string at = fmt::format("promotedApps[{}]", i);
                    // A malformed entry fails the whole list, unlike a well-formed entry for this
                    // game, which is merely skipped below. `at` counts positions in the file,
                    // skipped entries included.
                    if (!ReadApp(list[i], at, app, error)) return false;
                    // The menu and the quit panel advertise other games; this one is already open.
                    if (std::string why = WhyNotAnotherApp(app); !why.empty()) {
                        rv::Log::Warn("AppAddresses: {} '{}' ({}) {}, not another app; not promoted", at,
                                      app.name, app.package, why);
                        continue;
                    }
                    apps.push_back(app);
                }
                a.promotedApps = std::move(apps);
                return true;
            },
            [](const AppAddresses& d) { return fmt::format("{} app(s)", d.promotedApps.size()); },
            "[{\"package\", \"name\", \"picture\", \"color\": [r, g, b, a] 0..1, \"look\": {\"subject\", "
            "\"sky\": [r, g, b], \"ground\": [r, g, b]}, \"menuLink\", \"popUpLink\", \"quitLink\"}, ...]",
            "the other apps promoted in the menu, its pop-up and the quit panel (the first two): package, "
            "name, poster recipe, tint, painted look, the three links; this game and its modes are left "
            "out");
        return t;
    }();
    return table;
}

bool AppAddresses::Parse(const std::string& jsonText, AppAddresses& out, std::string& error) {
    return Table().Parse(jsonText, out, error);
}

AppAddresses AppAddresses::LoadFile(const std::string& path) { return Table().LoadFile(path); }

const AppAddresses& AppAddresses::Get() { return Table().Get(rv::Application::dataPath()); }

// Drops what Get() has cached, so that its next call reads the addresses again.
void AppAddresses::ForgetCache() { Table().ResetCached(); }

}  // namespace game
