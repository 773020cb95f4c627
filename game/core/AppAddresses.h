// Every address the game sends the player to, from assets/app/addresses.json: the privacy
// page, the consent panel's promotion link, the app store's host (the rate-us and
// "RateUS_Btn" store pages), the feedback mail address and the promoted apps (package, name,
// picture, tint, the menu's, the pop-up's and the quit panel's links). Each address must pass
// the platform's URL policy when the file is read; one bad field rejects the file with one
// log line and the built-in values are used. Opening still goes through the policy every time.
// Only other apps are promoted: an entry that is this game or one of its own modes (by its
// package, its name or the store page its links open) is left out with one log line each.
#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace rv {
template <class T>
class TuningFile;
}

namespace game {

// What a painted picture of a promoted app shows, for a painter that draws the app's own
// picture instead of a stock sprite; empty `subject` when the file gives none.
struct PromotedAppLook {
    std::string subject;              // what the picture shows, one lower-case word: "jeep"
    glm::vec3 sky{0.3f, 0.5f, 0.8f};  // colours 0..1
    glm::vec3 ground{0.3f, 0.3f, 0.3f};
};

struct PromotedApp {
    std::string package;    // "com.roadvane.offroad"
    std::string name;       // the app's own name, shown as it is in every language
    std::string picture;    // the poster recipe ("offroad", "racing", "game"; see PromoPosters)
    glm::vec4 color{1};     // tint of the picture, 0..1
    std::string menuLink;   // opened from the menu's picture
    std::string popUpLink;  // opened from the promotion pop-up's picture
    std::string quitLink;   // opened from the quit panel's picture
    PromotedAppLook look;
};

struct AppAddresses {
    std::string privacyUrl;
    std::string consentPromoLink;
    std::string storeHost;                  // "https://play.google.com"
    std::string feedbackAddress;            // a mail address, no "mailto:"
    std::vector<PromotedApp> promotedApps;  // may be empty: then nothing is promoted

    // The app-details page of `packageId` on the store host (the id is the query's "id").
    std::string StorePage() const { return storeHost + "/store/apps/details"; }

    // Why `app` is this game itself or one of its modes rather than another app ("" when it
    // is another app): its package is this app's (or under it), its name is this game's,
    // its package or name carries a mode's word, or a link opens another app's store page.
    static std::string WhyNotAnotherApp(const PromotedApp& app);

    static AppAddresses Defaults();
    static bool Parse(const std::string& jsonText, AppAddresses& out, std::string& error);
    static AppAddresses LoadFile(const std::string& path);
    // assets/app/addresses.json, read once per process.
    static const AppAddresses& Get();
    static void ForgetCache();                           // tests
    static const rv::TuningFile<AppAddresses>& Table();  // the file's keys and descriptions
};

}  // namespace game
