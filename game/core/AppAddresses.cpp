// The addresses file. An address is checked with the same policy that opens it, so a file
// that names a scheme the game would refuse is caught when it is read, not when a player
// taps a picture.
#include "game/core/AppAddresses.h"

#include <fmt/format.h>

#include <cctype>
#include <optional>

#include "engine/core/JsonFile.h"
#include "engine/platform/Application.h"
#include "engine/platform/UrlPolicy.h"

namespace {
// An empty optional means the file has not been read yet; Get fills it on demand and ForgetCache
// empties it again.
std::optional<AppAddresses>& Cached() {
    static std::optional<AppAddresses> cached;
    return cached;
}

// The check runs on prefix plus text, but only the text is kept: a mail address is tested as
// "mailto:" + address and stored without the scheme. `out` is written last, so a refused address
// leaves it as it was. In the returns, the comma operator sets `error` first and then yields
// false.
bool ReadAddress(const nlohmann::json& j, const std::string& field, std::string& out, std::string& error,
                 const std::string& prefix = "") {
    if (!j.is_string()) return error = field + " is not a text", false;
    const std::string text = j.get<std::string>();
    std::string safe, reason;
    if (!rv::UrlPolicy::Check(prefix + text, safe, reason)) return error = field + ": " + reason, false;
    out = text;
    return true;
}

// An absent key is a success that leaves `out` alone, which is how the defaults survive a partial
// file. A key present with null still fails, since null is not a string.
bool ReadField(const nlohmann::json& j, const char* key, std::string& out, std::string& error,
               const std::string& prefix = "") {
    if (!j.contains(key)) return true;
    return ReadAddress(j[key], key, out, error, prefix);
}

// The package and both links are required; picture and color may be left out and then keep
// PromotedApp's own values (no picture, a tint of all ones). `at` is the entry's position, so an
// error reads like "promotedApps[0].color is not 4 numbers".
bool ReadApp(const nlohmann::json& j, const std::string& at, PromotedApp& app, std::string& error) {
    if (!j.is_object()) return error = at + " is not an object", false;
    if (!j.contains("package") || !j["package"].is_string() || j["package"].get<std::string>().empty())
        return error = at + ".package is not a package name", false;
    app.package = j["package"].get<std::string>();
    // The cast matters because std::isalnum is undefined for negative values, which a plain char
    // can hold for non-ASCII bytes.
    for (char c : app.package)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_')
            return error = at + ".package has a character a package name cannot have", false;
    if (j.contains("picture")) {
        if (!j["picture"].is_string()) return error = at + ".picture is not a text", false;
        app.picture = j["picture"].get<std::string>();
    }
    if (j.contains("color")) {
        const auto& c = j["color"];
        if (!c.is_array() || c.size() != 4) return error = at + ".color is not 4 numbers", false;
        for (int i = 0; i < 4; ++i) {
            // The type is tested first because get<double>() throws on a value that is not a
            // number.
            if (!c[i].is_number() || !rv::JsonFile::InRange(c[i].get<double>(), 0, 1))
                return error = at + ".color is not 4 numbers in 0..1", false;
            app.color[i] = c[i].get<float>();
        }
    }
    for (const char* key : {"menuLink", "popUpLink"}) {
        if (!j.contains(key)) return error = at + "." + key + " is missing", false;
        // The first letter picks the target: 'm' for menuLink, anything else for popUpLink, so a
        // third key in the list needs another test here.
        if (!ReadAddress(j[key], at + "." + key, key[0] == 'm' ? app.menuLink : app.popUpLink, error)) return false;
    }
    return true;
}
}  // namespace

// Serves both as the base that Parse overwrites field by field and as the fallback LoadFile hands
// to the loader, so its app list must stay non-empty too.
AppAddresses AppAddresses::Defaults() {
    AppAddresses a;
    a.privacyUrl = "https://roadvane.example/privacy";
    a.consentPromoLink = "market://details?id=com.roadvane.parking";
    a.quitPromoLinks = {"market://details?id=com.roadvane.parking", "market://details?id=com.roadvane.offroad"};
    a.storeHost = "https://play.google.com";
    a.feedbackAddress = "feedback@roadvane.example";
    a.promotedApps = {{"com.roadvane.parking", "UI_Wheel", {1, 1, 1, 1}, "market://details?id=com.roadvane.parking",
                       "market://details?id=com.roadvane.parking"}};
    return a;
}

bool AppAddresses::Parse(const std::string& jsonText, AppAddresses& out, std::string& error) {
    std::optional<nlohmann::json> parsed = rv::JsonFile::Parse(jsonText, error);
    if (!parsed) return false;
    const nlohmann::json& j = *parsed;
    if (!j.is_object()) return error = "not a JSON object", false;
    // Fields are read into a copy that reaches `out` only at the end, so a failure part-way never
    // leaves `out` half changed.
    AppAddresses a = Defaults();
    if (!ReadField(j, "privacyUrl", a.privacyUrl, error) || !ReadField(j, "consentPromoLink", a.consentPromoLink, error) ||
        !ReadField(j, "storeHost", a.storeHost, error) ||
        !ReadField(j, "feedbackAddress", a.feedbackAddress, error, "mailto:"))
        return false;
    if (j.contains("storeHost")) {
        // A host, not a page: the store page's path and query are added to it.
        const std::string& h = a.storeHost;
        if (h.rfind("https://", 0) != 0 || h.find_first_of("/?#", 8) != std::string::npos)
            return error = "storeHost is not an https host without a path", false;
    }
    if (j.contains("quitPromoLinks")) {
        const auto& q = j["quitPromoLinks"];
        if (!q.is_array() || q.size() != 2) return error = "quitPromoLinks is not a list of 2 addresses", false;
        for (int i = 0; i < 2; ++i)
            if (!ReadAddress(q[i], fmt::format("quitPromoLinks[{}]", i), a.quitPromoLinks[i], error)) return false;
    }
    if (j.contains("promotedApps")) {
        const auto& list = j["promotedApps"];
        // At least one app: the pictures index this list and must always have one to show.
        if (!list.is_array() || list.empty()) return error = "promotedApps is not a list of at least one app", false;
        // A list in the file replaces the built-in apps rather than adding to them.
        a.promotedApps.clear();
        for (size_t i = 0; i < list.size(); ++i) {
            PromotedApp app;
            if (!ReadApp(list[i], fmt::format("promotedApps[{}]", i), app, error)) return false;
            a.promotedApps.push_back(app);
        }
    }
    out = a;
    return true;
}

AppAddresses AppAddresses::LoadFile(const std::string& path) {
    return rv::JsonFile::Load(path, "AppAddresses", AppAddresses::Parse, Defaults(), "the built-in addresses");
}

// The reference points into the cache, so it must not be kept across ForgetCache.
const AppAddresses& AppAddresses::Get() {
    if (!Cached()) Cached() = LoadFile(rv::Application::dataPath() + "/app/addresses.json");
    return *Cached();
}

void AppAddresses::ForgetCache() { Cached().reset(); }
