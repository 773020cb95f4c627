/*
 * Checks the rating dialog: a star value leads either to the store page or to a feedback mail, and
 * both ways out end in an address handed to the application's URL handler. The fixture replaces
 * that handler with one that records, so the tests read the exact address. The escaping and the
 * mail address rule are tested without a scene, as plain functions. The address rule is applied in
 * two places that react differently: reading the addresses file fails on a bad address, while
 * composing a mail falls back to the built-in one.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/UrlPolicy.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/RateUsManager.h"
#include "game/core/AppAddresses.h"
#include "game/core/GameKeys.h"
#include "tests/game/driving/DrivingFixture.h"

using namespace game;

namespace {
class RateUsManagerTest : public gametest::DrivingFixture {
protected:
    void SetUp() override {
        DrivingFixture::SetUp();
        rv::Application::SetUrlHandler([this](const std::string& u) { urls.push_back(u); });
    }
    std::vector<std::string> urls;
};
}  // namespace

// The subject and body go into a mailto query, where a raw & or = would start another field, so
// these are encoded too (& becomes %26). Encoding works byte by byte: the two UTF-8 bytes C3 A9 of
// one letter give %C3%A9.
TEST(RateUsManagerEscape, SpacesBecomePercentTwentyAndOtherBytesAreEncoded) {
    EXPECT_EQ(RateUsManager::MyEscapeURL("Roadvane Feed Back"), "Roadvane%20Feed%20Back");
    EXPECT_EQ(RateUsManager::MyEscapeURL("Write Your FeedBack HERE"), "Write%20Your%20FeedBack%20HERE");
    EXPECT_EQ(RateUsManager::MyEscapeURL("a&b=c+d?"), "a%26b%3Dc%2Bd%3F");
    EXPECT_EQ(RateUsManager::MyEscapeURL("\xC3\xA9"), "%C3%A9");
}

// The switch lies above 0.6 and at or below 0.8. The values run on one manager in the order low,
// high, high, low, so both buttons must be set on each click; code that only ever turned one on
// would fail at 0.2.
TEST_F(RateUsManagerTest, StarValueChoosesBetweenRateAndFeedback) {
    Load();
    RateUsManager& ru = *scene.rateUs.rateUsManager;
    scene.rateUs.RateUsDialouge->SetActive(true);
    struct Case {
        float value;
        bool high;
    };
    for (const Case& c : {Case{0.6f, false}, Case{0.8f, true}, Case{1.0f, true}, Case{0.2f, false}}) {
        ru.starBtnClick(c.value);
        EXPECT_EQ(ru.rateUsBtn->activeSelf(), c.high) << c.value;
        EXPECT_EQ(ru.feedBackBtn->activeSelf(), !c.high) << c.value;
        EXPECT_FLOAT_EQ(ru.starFillingValue->fillAmount(), c.value);
        EXPECT_EQ(ru.statusText->text,
                  c.high ? "Thanks for liking our game click on rate us button for feedback on store"
                         : "Thanks for your feedback");
    }
}

TEST_F(RateUsManagerTest, FeedbackMailIsEscapedAndRatingIsRemembered) {
    Load();
    gm().MissionEnd();  // run 1: no dialog; make the dialog the current one by hand
    scene.rateUs.RateUsDialouge->SetActive(true);
    // Mailing does three things: it opens the address, stores RateUsDone as 1 and closes the
    // dialog. That is why the dialog has to be switched on again below before the rate button is
    // tried.
    scene.rateUs.rateUsManager->SendEmail();
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_NE(urls[0].find("mailto:"), std::string::npos);
    EXPECT_NE(urls[0].find("?subject=Roadvane%20Feed%20Back&body=Write%20Your%20FeedBack%20HERE"),
              std::string::npos);
    EXPECT_EQ(rv::Settings::GetInt(GameKeys::RateUsDone), 1);
    EXPECT_FALSE(Shown(scene.rateUs.RateUsDialouge));

    scene.rateUs.RateUsDialouge->SetActive(true);
    scene.rateUs.rateUsManager->rateNowBtnClick();
    ASSERT_EQ(urls.size(), 2u);
    // The page is looked up by the running application's own identifier, so the expected value is
    // built from it and not written out.
    EXPECT_NE(urls[1].find("/store/apps/details?id=" + rv::Application::identifier()), std::string::npos);
}

// The feedback address is only ever an address: anything a mail link would read as headers,
// more recipients or an attachment is refused, in the addresses file and when mailing.
TEST(FeedbackAddress, OnlyAPlainMailAddressIsMailedElseTheBuiltInOne) {
    rv::Log::SetQuiet(true);
    const std::string builtIn = AppAddresses::Defaults().feedbackAddress;
    struct Case {
        std::string address;
        bool plain;
    };
    const Case cases[] = {
        {"feedback@roadvane.example", true},
        {"first.last+tag@mail-host.example", true},
        {"a@b?attach=/home/player/.ssh/id_rsa&cc=x@evil.example", false},
        {"a@b.example&cc=x@evil.example", false},
        {"a@b.example%3Fattach=x", false},
        {"a@b.example,x@evil.example", false},
        {"a@b.example\r\nBcc: x@evil.example", false},
        {"a b@roadvane.example", false},
        {"no-at.example", false},
        {"a@@b.example", false},
        {"@b.example", false},
        {"a@", false},
        {"a@b..example", false},
        {"a@b.example.", false},
        {"j\xc3\xbcrgen@b.example", false},
        {"", false},
    };
    for (const Case& c : cases) {
        std::string reason;
        EXPECT_EQ(rv::UrlPolicy::IsPlainMailAddress(c.address, reason), c.plain) << c.address;
        // The address is expected unescaped in the link: first.last+tag keeps its plus sign. For
        // "a@" the mail goes to the built-in address, while the parse further down returns false.
        const std::string to = c.plain ? c.address : builtIn;
        EXPECT_EQ(RateUsManager::FeedbackMailUrl(c.address, "S", "B"), "mailto:" + to + "?subject=S&body=B")
            << c.address;
        AppAddresses parsed;
        std::string error;
        const bool read =
            AppAddresses::Parse(nlohmann::json{{"feedbackAddress", c.address}}.dump(), parsed, error);
        EXPECT_EQ(read, c.plain) << c.address << ": " << error;
    }
}
