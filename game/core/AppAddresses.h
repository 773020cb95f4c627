// Every address the game sends the player to, from assets/app/addresses.json: the privacy
// page, the consent and quit panels' promotion links, the app store's host (the rate-us and
// "RateUS_Btn" store pages), the feedback mail address and the promoted apps (package,
// picture, tint, the menu's and the pop-up's links). Each address must pass the platform's
// URL policy when the file is read; one bad field rejects the file with one log line and
// the built-in values are used. Opening still goes through the policy every time.
#pragma once
#include <array>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace rv {
template <class T>
class TuningFile;
}

namespace game {

struct PromotedApp {
    std::string package;    // "com.roadvane.parking"
    std::string picture;    // a UI sprite name
    glm::vec4 color{1};     // tint of the picture, 0..1
    std::string menuLink;   // opened from the menu's picture
    std::string popUpLink;  // opened from the promotion pop-up's picture
};

struct AppAddresses {
    std::string privacyUrl;
    std::string consentPromoLink;
    std::array<std::string, 2> quitPromoLinks;
    std::string storeHost;        // "https://play.google.com"
    std::string feedbackAddress;  // a mail address, no "mailto:"
    std::vector<PromotedApp> promotedApps;

    // The app-details page of `packageId` on the store host (the id is the query's "id").
    std::string StorePage() const { return storeHost + "/store/apps/details"; }

    static AppAddresses Defaults();
    static bool Parse(const std::string& jsonText, AppAddresses& out, std::string& error);
    static AppAddresses LoadFile(const std::string& path);
    // assets/app/addresses.json, read once per process.
    static const AppAddresses& Get();
    static void ForgetCache();                           // tests
    static const rv::TuningFile<AppAddresses>& Table();  // the file's keys and descriptions
};

}  // namespace game
