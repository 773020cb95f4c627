// The cross promotion: the pictures' search at its edges (none, some, all installed), the
// menu's 5 s cycle and its link, the pop-up carrying on across menu visits, a failed
// installed question counted as not installed, and the addresses file's checks (this game and
// its modes are never promoted).
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonFile.h"
#include "engine/platform/InstalledApps.h"
#include "engine/ui/Image.h"
#include "game/ads/CrossPromotion.h"
#include "game/ads/KestorCrossPromotion.h"
#include "game/core/AppAddresses.h"
#include "game/ui/UiSkin.h"
#include "tests/game/core/events/SceneFixture.h"

using namespace game;

namespace {

// Index order matters throughout: the link and picture lists set up below run parallel to this
// one, so com.a goes with UI_Wheel and the a.example links, com.b with UI_Home, com.c with
// UI_Retry.
const std::vector<std::string> kApps = {"com.a", "com.b", "com.c"};

// Counts the "log" entries whose text contains the part. The comparison yields 0 or 1 for an
// entry, which is added to n. The event log is shared, so a test that wants an exact count clears
// it first.
int LogLines(const std::string& part) {
    int n = 0;
    for (const auto& e : rv::EventLog::All()) n += e.kind == "log" && e.text.find(part) != std::string::npos;
    return n;
}

// Runs the search n times and collects the chosen indices. Next takes counter and cross by
// reference and moves them on, so both have to outlive the loop for one step to continue from the
// last. The counter parameter is a copy, so a caller's start value is left alone.
std::vector<int> Steps(int counter, int n, const std::vector<std::string>& installed) {
    int cross = 0;
    std::vector<int> shown;
    auto isInstalled = [&](const std::string& p) {
        return std::find(installed.begin(), installed.end(), p) != installed.end();
    };
    for (int i = 0; i < n; ++i) shown.push_back(PromotionCycle::Next(counter, cross, kApps, isInstalled));
    return shown;
}

TEST(PromotionCycle, CyclesTheAppsThatAreNotInstalledAndShowsTheFirstWhenAllAre) {
    EXPECT_EQ(Steps(1, 5, {}), (std::vector<int>{1, 2, 0, 1, 2}));
    // With com.c installed index 2 is passed over: the search starts at 1, wraps to 0 and then
    // alternates between the two apps that are left.
    EXPECT_EQ(Steps(1, 5, {"com.c"}), (std::vector<int>{1, 0, 1, 0, 1}));
    // The start index itself can be skipped: the counter is at 0, com.a is installed, so the first
    // answer is 1, and after 2 the wrap passes over 0 again.
    EXPECT_EQ(Steps(0, 4, {"com.a"}), (std::vector<int>{1, 2, 1, 2}));
    // With nothing left to promote the search has to end and not loop for ever. It falls back to
    // index 0, and stays there on repeated calls although the counter started at 1.
    EXPECT_EQ(Steps(1, 3, {"com.a", "com.b", "com.c"}), (std::vector<int>{0, 0, 0}));
    // A counter past a shorter list starts over instead of reading past its end.
    EXPECT_EQ(Steps(7, 1, {}), (std::vector<int>{0}));
    // An empty list has no valid index, so the answer is -1. A caller must test for it before
    // indexing its pictures or links.
    int counter = 0, cross = 0;
    EXPECT_EQ(PromotionCycle::Next(counter, cross, {}, [](const std::string&) { return false; }), -1);
}

// The counter already points at the next app once a picture is shown, so the link belongs to
// counter - 1. A counter of 3 in a list of 3 is a normal state, giving 2; the wrap to 0 comes with
// the next search. Counters of 0 and 9 are clamped to the first and last index, and an empty list
// gives -1.
TEST(PromotionCycle, TheLinkOnShowIsTheOneBeforeTheCounter) {
    EXPECT_EQ(PromotionCycle::Shown(0, 3), 0);
    EXPECT_EQ(PromotionCycle::Shown(1, 3), 0);
    EXPECT_EQ(PromotionCycle::Shown(3, 3), 2);
    EXPECT_EQ(PromotionCycle::Shown(9, 3), 2);
    EXPECT_EQ(PromotionCycle::Shown(1, 0), -1);
}

class CrossPromotionTest : public gametest::SceneFixture {
protected:
    // Opened links land in urls instead of leaving the test. The promotion counters are static and
    // would otherwise carry their position over from an earlier test, which would shift the
    // expected pictures.
    void SetUp() override {
        SceneFixture::SetUp();
        UiSkin::Install();
        KestorCrossPromotion::ResetStatics();
        rv::Application::SetUrlHandler([this](const std::string& u) { urls.push_back(u); });
    }
    // The installed-apps answer and the counters live outside the fixture object, so they are put
    // back here; a leftover override would decide which apps later tests see as installed.
    void TearDown() override {
        rv::InstalledApps::SetAnswerOverride({});
        KestorCrossPromotion::ResetStatics();
        SceneFixture::TearDown();
    }
    // Stands for one visit to the menu. Each call registers its scene under a new name (Menu1,
    // Menu2, ...) and loads it, which runs the builder and points kestor at the new component. A
    // pointer kept from the visit before must not be used after the call. The static counters are
    // deliberately not reset here, since carrying them over is what one of the tests checks.
    void Menu() {
        const std::string name = "Menu" + std::to_string(++scenes);
        Register(name, [this] {
            rv::GameObject* g = rv::GameObject::Create("KestorCrossPromotion");
            kestor = g->AddComponent<KestorCrossPromotion>();
            kestor->GamesPackageName = kApps;
            // The menu and the pop-up share their pictures but have different links (/m and /p),
            // so a recorded address tells which of the two opened it.
            kestor->MenuPromtionImages =
                kestor->MenuPopUpPromotionImages = {{"UI_Wheel"}, {"UI_Home"}, {"UI_Retry"}};
            kestor->MenuUTMLink = {"https://a.example/m", "https://b.example/m", "https://c.example/m"};
            kestor->MenuPopUpUTMLink = {"https://a.example/p", "https://b.example/p", "https://c.example/p"};
            kestor->MenuPromotion = rv::GameObject::Create("MenuPromotion")->AddComponent<rv::ui::Image>();
            kestor->MenuPopUpPromotion =
                rv::GameObject::Create("MenuPopUpPromotion")->AddComponent<rv::ui::Image>();
        });
        Load(name);
    }
    // An empty name means that no picture has been set yet, which lets a test check the wait
    // before the first change without touching a null sprite.
    std::string MenuPicture() const {
        return kestor->MenuPromotion->sprite ? kestor->MenuPromotion->sprite->name : "";
    }
    std::vector<std::string> urls;
    KestorCrossPromotion* kestor = nullptr;
    int scenes = 0;
};

// The first picture appears at 5 s and is B, since the menu counter starts at 1. The checks fall
// at 5.1, 10.1, 15.1 and 20.1 s, 0.1 s after each change, so rounding of the frame times does not
// decide the result.
TEST_F(CrossPromotionTest, TheMenuPictureMovesOnEveryFiveSecondsAndOpensTheAppOnShow) {
    Menu();
    Seconds(4.9);
    EXPECT_EQ(MenuPicture(), "");
    const char* expected[] = {"UI_Home", "UI_Retry", "UI_Wheel", "UI_Home"};  // B, C, A, B
    for (int i = 0; i < 4; ++i) {
        Seconds(i == 0 ? 0.2 : 5.0);
        EXPECT_EQ(MenuPicture(), expected[i]) << "after " << 5 * (i + 1) << " s";
        // The link is opened while B is on screen. The counter is past B by then, so an address of
        // c.example here would mean that the link was taken from the counter itself.
        if (i == 0) kestor->OpenMenuUTMLink();
    }
    EXPECT_EQ(urls, std::vector<std::string>{"https://b.example/m"});
}

// Two counters with different lifetimes: the menu's is set back to 1 when a menu starts, the
// pop-up's is left as it was. The pop-up shows A and B on the first visit, so the second visit has
// to go on with C.
TEST_F(CrossPromotionTest, ThePopUpCarriesOnAcrossMenuVisitsAndTheMenuStartsAgainAtTheSecondApp) {
    Menu();
    kestor->ShowMenuPopUpPromotion();  // A
    kestor->ShowMenuPopUpPromotion();  // B
    kestor->OpenMenuPopUpUTMLink();
    Menu();  // the next visit
    EXPECT_EQ(KestorCrossPromotion::menuCounter, 1);
    kestor->ShowMenuPopUpPromotion();
    EXPECT_EQ(kestor->MenuPopUpPromotion->sprite->name, "UI_Retry");  // C
    EXPECT_EQ(urls, std::vector<std::string>{"https://b.example/p"});
}

// The override answers "failed" for com.b and "installed" for the other apps. The logged text is
// the word "exception" followed directly by the error, with no space, and the search string relies
// on that.
TEST_F(CrossPromotionTest, AFailedQuestionIsLoggedAndCountsAsNotInstalled) {
    rv::InstalledApps::SetAnswerOverride([](const std::string& id) {
        if (id == "com.b")
            return rv::InstalledAppAnswer{.failed = true, .error = "SecurityException: denied"};
        return rv::InstalledAppAnswer{.installed = true};
    });
    EXPECT_FALSE(KestorCrossPromotion::IsAppInstalled("com.b"));
    EXPECT_TRUE(KestorCrossPromotion::IsAppInstalled("com.a"));
    EXPECT_GE(rv::EventLog::Count("log", "exceptionSecurityException: denied"), 1);
    Menu();
    // This tells the two readings of a failure apart. If com.b counted as installed, all three
    // apps would be, and the fallback would show the first picture, UI_Wheel. UI_Home can only
    // come from B being treated as not installed.
    kestor->ShowMenuPromotion();
    EXPECT_EQ(MenuPicture(), "UI_Home");  // B: its question failed, so it is shown
}

TEST_F(CrossPromotionTest, TheSimpleVariantStartsAtTheFirstAppAfterThreeSecondsInBothImages) {
    // The builder writes to this local by reference. It runs during Load, while the local is still
    // alive, and cross is valid from then on.
    CrossPromotion* cross = nullptr;
    Register("Simple", [&cross] {
        cross = rv::GameObject::Create("CrossPromotion")->AddComponent<CrossPromotion>();
        cross->GamesPackageName = kApps;
        cross->MenuPromtionImages = {{"UI_Wheel"}, {"UI_Home"}, {"UI_Retry"}};
        cross->MenuUTMLink = {"https://a.example/m", "https://b.example/m", "https://c.example/m"};
        cross->MenuPromotion = rv::GameObject::Create("One")->AddComponent<rv::ui::Image>();
        cross->MenuPromotion2 = rv::GameObject::Create("Two")->AddComponent<rv::ui::Image>();
    });
    Load("Simple");
    // This variant waits 3 s and starts at index 0, unlike the other one with its 5 s and index 1.
    // After that it changes every 5 s, so the check at 8.1 s finds B, and the link opened then is
    // B's.
    Seconds(3.1);
    // Both images must have a sprite before the name checks, which would otherwise go through a
    // null handle.
    ASSERT_TRUE(cross->MenuPromotion->sprite && cross->MenuPromotion2->sprite);
    EXPECT_EQ(cross->MenuPromotion->sprite->name, "UI_Wheel");
    EXPECT_EQ(cross->MenuPromotion2->sprite->name, "UI_Wheel");
    Seconds(5);
    EXPECT_EQ(cross->MenuPromotion2->sprite->name, "UI_Home");
    cross->OpenMenuUTMLink();
    EXPECT_EQ(urls, std::vector<std::string>{"https://b.example/m"});
}

// Reads the real addresses file from the source tree, so a bad edit to it fails here. It must
// parse without an error, and none of its apps may be dropped on the way.
TEST(AppAddresses, TheShippedFileLoadsAndABadAddressRejectsTheFile) {
    std::string text, error;
    ASSERT_TRUE(
        rv::JsonFile::ReadText(std::string(ROADVANE_SOURCE_DIR) + "/assets/app/addresses.json", text, error));
    AppAddresses shipped;
    // Cleared before parsing so that the later count of "not promoted" lines covers this parse
    // alone.
    rv::EventLog::Clear();
    ASSERT_TRUE(AppAddresses::Parse(text, shipped, error)) << error;
    EXPECT_EQ(shipped.promotedApps.size(), 3u);
    EXPECT_EQ(LogLines("not promoted"), 0);  // every shipped app is another app
    EXPECT_EQ(shipped.StorePage(), "https://play.google.com/store/apps/details");
    struct Case {
        const char* json;
        const char* field;  // named in the error
    };
    // Each entry breaks one rule, so the field named in the error shows which check fired. The
    // links of the app entries are otherwise acceptable, and the missing name, popUpLink or
    // quitLink is the only gap. A nested value is reported with its path, as in look.sky, whose
    // colour has two numbers here.
    const Case bad[] = {
        {R"({"privacyUrl": "javascript:alert"})", "privacyUrl"},
        {R"({"consentPromoLink": ""})", "consentPromoLink"},
        {R"({"storeHost": "https://play.google.com/store"})", "storeHost"},
        {R"({"feedbackAddress": "a@b.c\r\nBcc: x@y.z"})", "feedbackAddress"},
        {R"({"promotedApps": {}})", "promotedApps"},
        {R"({"promotedApps": [{"package": "com.a", "menuLink": "https://a", "popUpLink": "https://a", "quitLink": "https://a"}]})",
         "name"},
        {R"({"promotedApps": [{"package": "com.a", "name": "A", "menuLink": "https://a.example", "quitLink": "https://a"}]})",
         "popUpLink"},
        {R"({"promotedApps": [{"package": "com.a", "name": "A", "menuLink": "https://a", "popUpLink": "https://a"}]})",
         "quitLink"},
        {R"({"promotedApps": [{"package": "com.a", "name": "A", "menuLink": "https://a", "popUpLink": "https://a", "quitLink": "file:///etc/passwd"}]})",
         "quitLink"},
        {R"({"promotedApps": [{"package": "com.a;rm", "name": "A", "menuLink": "https://a", "popUpLink": "https://a", "quitLink": "https://a"}]})",
         "package"},
        {R"({"promotedApps": [{"package": "com.a", "name": "A", "color": [2, 0, 0, 1], "menuLink": "https://a", "popUpLink": "https://a", "quitLink": "https://a"}]})",
         "color"},
        {R"({"promotedApps": [{"package": "com.a", "name": "A", "look": {"sky": [1, 1]}, "menuLink": "https://a", "popUpLink": "https://a", "quitLink": "https://a"}]})",
         "look.sky"},
    };
    for (const Case& c : bad) {
        AppAddresses out;
        // The error string is reused, so it is emptied first; otherwise the text of the case
        // before could satisfy the search for the field name.
        error.clear();
        EXPECT_FALSE(AppAddresses::Parse(c.json, out, error)) << c.json;
        EXPECT_NE(error.find(c.field), std::string::npos) << c.json << " -> " << error;
    }
    // A file may give only some of the fields. Those it leaves out keep the built-in values, and
    // that is no error.
    AppAddresses partial;
    ASSERT_TRUE(AppAddresses::Parse(R"({"privacyUrl": "https://p.example/policy"})", partial, error));
    EXPECT_EQ(partial.privacyUrl, "https://p.example/policy");
    EXPECT_EQ(partial.storeHost, AppAddresses::Defaults().storeHost);
    // The built-in addresses promote no app of their own: apps come from the file only.
    EXPECT_TRUE(partial.promotedApps.empty());
}

// An entry for this game or one of its modes is left out with one log line; the other apps stay
// in their order. An empty list is no promotion at all.
TEST(AppAddresses, ThisGameAndItsModesAreNotPromoted) {
    // Builds a complete entry whose three links agree with its package, so it is refused only for
    // what the case is about. Passing an id sends the links to a different app's page, as the last
    // case does.
    auto app = [](const std::string& package, const std::string& name, const std::string& id = "") {
        const std::string link = "market://details?id=" + (id.empty() ? package : id) + "&referrer=x";
        return nlohmann::json{{"package", package},
                              {"name", name},
                              {"menuLink", link},
                              {"popUpLink", link},
                              {"quitLink", link}};
    };
    struct Case {
        nlohmann::json entry;
        const char* why;  // in the log line
    };
    // A match can come from the package, even with an unrelated name (Car Puzzle), or from the
    // name, even with an unrelated package (Parking Jam). Names are compared loosely: ROADVANE,
    // One Way Rush and Shield-Run match despite capitals, spaces or a hyphen. A package below the
    // game's own, such as com.roadvane.game.lite, counts as the game too.
    const Case refused[] = {
        {app("com.roadvane.game", "Roadvane Classic"), "is this game"},
        {app("com.roadvane.game.lite", "Lite"), "is this game"},
        {app("com.roadvane.other", "ROADVANE"), "is this game"},
        {app("com.roadvane.parking", "Car Puzzle"), "parking mode"},
        {app("com.roadvane.zombies", "Undead Drive"), "zombies mode"},
        {app("com.roadvane.puzzle", "Parking Jam"), "parking mode"},
        {app("com.roadvane.rush", "One Way Rush"), "oneway mode"},
        {app("com.roadvane.rush", "Shield-Run"), "shield mode"},
        {app("com.roadvane.offroad", "Offroad", "com.roadvane.parking"), "another store page"},
    };
    // The counterexample: it shares the com.roadvane prefix and has the game's name inside its
    // own, yet it stays. A check that merely looked for "roadvane" would drop it and fail every
    // case.
    const nlohmann::json kept = app("com.roadvane.offroad", "Roadvane Offroad");
    for (const Case& c : refused) {
        rv::EventLog::Clear();
        AppAddresses out;
        std::string error;
        // Both values are JSON objects, so the inner braces make an array of two; the outer pair
        // starts with a string and becomes the object's key and value. The refused entry comes
        // first, so the kept one has to survive a removal before it.
        const nlohmann::json file = {{"promotedApps", {c.entry, kept}}};
        ASSERT_TRUE(AppAddresses::Parse(file.dump(), out, error)) << error;
        ASSERT_EQ(out.promotedApps.size(), 1u) << c.entry.dump();
        // The name is checked and not the package, because the last refused case has the same
        // package as the kept entry.
        EXPECT_EQ(out.promotedApps[0].name, "Roadvane Offroad");
        EXPECT_EQ(LogLines("not promoted"), 1) << c.entry.dump();
        EXPECT_EQ(LogLines(c.why), 1) << c.entry.dump();
    }
    AppAddresses none;
    std::string error;
    ASSERT_TRUE(AppAddresses::Parse(R"({"promotedApps": []})", none, error)) << error;
    EXPECT_TRUE(none.promotedApps.empty());
    // The consent panel's link to a mode keeps the publisher's page.
    rv::EventLog::Clear();
    // Compare the empty consentPromoLink in the test above, which rejects the file. A well-formed
    // link to one of the game's modes lets the parse succeed, but the default link takes its place
    // and one line is logged.
    AppAddresses consent;
    ASSERT_TRUE(AppAddresses::Parse(R"({"consentPromoLink": "market://details?id=com.roadvane.zombies"})",
                                    consent, error));
    EXPECT_EQ(consent.consentPromoLink, AppAddresses::Defaults().consentPromoLink);
    EXPECT_EQ(LogLines("not promoted"), 1);
}

}  // namespace
