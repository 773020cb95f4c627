// The addresses file. An address is checked with the same policy that opens it, so a file
// that names a scheme the game would refuse is caught when it is read, not when a player
// taps a picture.
#include "game/core/AppAddresses.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/core/TuningFile.h"
#include "engine/platform/Application.h"
#include "engine/platform/UrlPolicy.h"

namespace game {

namespace {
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
    t.AddCustom(
        key,
        [key, m, prefix](const nlohmann::json& v, AppAddresses& a, std::string& error) {
            return ReadAddress(v, key, a.*m, error, prefix);
        },
        [m](const AppAddresses& d) { return "\"" + d.*m + "\""; }, "an address the URL policy allows",
        description);
}

bool ReadApp(const nlohmann::json& j, const std::string& at, PromotedApp& app, std::string& error) {
    if (!j.is_object()) return error = at + " is not an object", false;
    if (!j.contains("package") || !j["package"].is_string() || j["package"].get<std::string>().empty())
        return error = at + ".package is not a package name", false;
    app.package = j["package"].get<std::string>();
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
            if (!c[i].is_number() || !rv::JsonFile::InRange(c[i].get<double>(), 0, 1))
                return error = at + ".color is not 4 numbers in 0..1", false;
            app.color[i] = c[i].get<float>();
        }
    }
    for (const char* key : {"menuLink", "popUpLink"}) {
        if (!j.contains(key)) return error = at + "." + key + " is missing", false;
        if (!ReadAddress(j[key], at + "." + key, key[0] == 'm' ? app.menuLink : app.popUpLink, error))
            return false;
    }
    return true;
}
}  // namespace

AppAddresses AppAddresses::Defaults() {
    AppAddresses a;
    a.privacyUrl = "https://roadvane.example/privacy";
    a.consentPromoLink = "market://details?id=com.roadvane.parking";
    a.quitPromoLinks = {"market://details?id=com.roadvane.parking",
                        "market://details?id=com.roadvane.offroad"};
    a.storeHost = "https://play.google.com";
    a.feedbackAddress = "feedback@roadvane.example";
    a.promotedApps = {{"com.roadvane.parking",
                       "UI_Wheel",
                       {1, 1, 1, 1},
                       "market://details?id=com.roadvane.parking",
                       "market://details?id=com.roadvane.parking"}};
    return a;
}

const rv::TuningFile<AppAddresses>& AppAddresses::Table() {
    static const rv::TuningFile<AppAddresses> table = [] {
        rv::TuningFile<AppAddresses> t("AppAddresses", "app/addresses.json", &AppAddresses::Defaults);
        t.fallbackName = "the built-in addresses";
        AddAddress(t, "privacyUrl", &AppAddresses::privacyUrl, "",
                   "the privacy page opened from the consent dialog");
        AddAddress(t, "consentPromoLink", &AppAddresses::consentPromoLink, "",
                   "the consent panel's promotion link");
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
            "quitPromoLinks",
            [](const nlohmann::json& q, AppAddresses& a, std::string& error) {
                if (!q.is_array() || q.size() != 2)
                    return error = "quitPromoLinks is not a list of 2 addresses", false;
                for (int i = 0; i < 2; ++i)
                    if (!ReadAddress(q[i], fmt::format("quitPromoLinks[{}]", i), a.quitPromoLinks[i], error))
                        return false;
                return true;
            },
            [](const AppAddresses& d) {
                return fmt::format("[\"{}\", \"{}\"]", d.quitPromoLinks[0], d.quitPromoLinks[1]);
            },
            "[address, address]", "the quit panel's two promotion links (\"Quit_Promo_Game_01\", \"_02\")");
        t.AddCustom(
            "promotedApps",
            [](const nlohmann::json& list, AppAddresses& a, std::string& error) {
                // At least one app: the pictures index this list and must always have one to show.
                if (!list.is_array() || list.empty())
                    return error = "promotedApps is not a list of at least one app", false;
                std::vector<PromotedApp> apps;
                for (size_t i = 0; i < list.size(); ++i) {
                    PromotedApp app;
                    if (!ReadApp(list[i], fmt::format("promotedApps[{}]", i), app, error)) return false;
                    apps.push_back(app);
                }
                a.promotedApps = std::move(apps);
                return true;
            },
            [](const AppAddresses& d) { return fmt::format("{} app(s)", d.promotedApps.size()); },
            "[{\"package\", \"picture\", \"color\": [r, g, b, a] 0..1, \"menuLink\", \"popUpLink\"}, ...] at "
            "least one",
            "the cross-promoted apps: package name, picture sprite, tint, the menu's and the pop-up's links");
        return t;
    }();
    return table;
}

bool AppAddresses::Parse(const std::string& jsonText, AppAddresses& out, std::string& error) {
    return Table().Parse(jsonText, out, error);
}

AppAddresses AppAddresses::LoadFile(const std::string& path) { return Table().LoadFile(path); }

const AppAddresses& AppAddresses::Get() { return Table().Get(rv::Application::dataPath()); }

void AppAddresses::ForgetCache() { Table().ResetCached(); }

}  // namespace game
