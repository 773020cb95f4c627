// The rate-us dialog. Store and mail links go out through the platform's URL opener, which
// checks the scheme; the mail text is percent-encoded here so nothing in it can change the
// link's shape.
#include "game/ads/RateUsManager.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/UrlPolicy.h"
#include "engine/render/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AppAddresses.h"
#include "game/core/GameKeys.h"
#include "game/core/GamePrefs.h"
#include "game/driving/GamePlayManager.h"

namespace game {

namespace {
constexpr float kHighRating = 0.8f;

// Does nothing for an object without an Animation, so buttons and stars may go without one.
void SetAnimated(rv::GameObject* go, bool on) {
    if (!go) return;
    if (auto* anim = go->GetComponent<rv::Animation>()) anim->SetEnabled(on);
}
void ShowButton(const rv::Handle<rv::GameObject>& go, bool on) {
    if (!go) return;
    go->SetActive(on);
    SetAnimated(go.Get(), on);
}
}  // namespace

void RateUsManager::starBtnClick(float value) {
    // Every comparison with NaN is false, so the negated test catches it; a plain value < 0 would
    // let it through to the fill amount.
    if (!(value >= 0.0f)) value = 0.0f;  // NaN or negative: no stars
    if (value > 1.0f) value = 1.0f;
    if (starFillingValue) {
        // Stops the stars' own animation first so that it does not compete with the chosen fill.
        SetAnimated(starFillingValue->gameObject(), false);
        starFillingValue->SetFillAmount(value);
    }
    // Exactly one of the two buttons is left showing: 0.8 brings up the store button, 0.79 the
    // feedback one.
    const bool high = value >= kHighRating;
    ShowButton(feedBackBtn, !high);
    ShowButton(rateUsBtn, high);
    if (statusText)
        statusText->SetText(high ? "Thanks for liking our game click on rate us button for feedback on store"
                                 : "Thanks for your feedback");
}

std::string RateUsManager::StoreUrl() const {
    return storeHost + "/store/apps/details?id=" + MyEscapeURL(rv::Application::identifier());
}

// Opening the page is what counts as rated; whether the player really leaves a rating is not known
// here.
void RateUsManager::rateNowBtnClick() {
    rv::Application::OpenURL(StoreUrl());
    ratingDone();
}

// Joins subject and body as they come. A raw "&" in either would start another mail field, so
// SendEmail passes both through MyEscapeURL first.
std::string RateUsManager::FeedbackMailUrl(const std::string& address, const std::string& subject,
                                           const std::string& body) {
    std::string to = address, reason;
    if (!rv::UrlPolicy::IsPlainMailAddress(to, reason)) {
        // The address is configurable data, so a bad one falls back to the built-in address and
        // the mail can still be sent.
        to = AppAddresses::Defaults().feedbackAddress;
        rv::Log::Warn("Rate us: the feedback address is not a plain mail address ({}); mailing {}", reason,
                      to);
    }
    return "mailto:" + to + "?subject=" + subject + "&body=" + body;
}

void RateUsManager::SendEmail() {
    const std::string subject = MyEscapeURL("Roadvane Feed Back");
    const std::string body = MyEscapeURL("Write Your FeedBack HERE");
    rv::Application::OpenURL(FeedbackMailUrl(feedbackAddress, subject, body));
    ratingDone();
}

// Both the store and the mail path end here. The flag is saved before the dialog closes and
// control passes on to the run's end.
void RateUsManager::ratingDone() {
    GamePrefs::SetInt(GameKeys::RateUsDone, 1);
    CloseAndContinue();
}

void RateUsManager::rateUsCloseBtnClick() { CloseAndContinue(); }

// Every way out of the dialog comes through here. NonVrGameEndShow is what carries the run's end
// on, so a new exit that skips this call would leave the end screen waiting.
void RateUsManager::CloseAndContinue() {
    gameObject()->SetActive(false);
    if (GamePlayManager* gm = GamePlayManager::Instance()) gm->NonVrGameEndShow();
    else rv::Log::Warn("RateUsManager: no GamePlayManager to continue the run's end");
}

// For example "a&b c" becomes "a%26b%20c", and a two-byte "é" becomes "%C3%A9".
std::string RateUsManager::MyEscapeURL(const std::string& text) {
    // Query escaping: unreserved characters stay, spaces become "+", every other byte of the
    // UTF-8 text becomes %XX; then "+" is spelled "%20" so mail clients show real spaces.
    std::string out;
    // The bytes must be unsigned: where char is signed, 0xC3 would be negative and print as
    // FFFFFFC3.
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += "%20";
        } else {
            // Room for "%", two hex digits and the terminating null.
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

const rv::MethodTable& RateUsManager::Methods() const {
    static const rv::MethodTable table(
        rv::Behaviour::Methods(),
        {RV_METHOD(RateUsManager, starBtnClick), RV_METHOD(RateUsManager, rateNowBtnClick),
         RV_METHOD(RateUsManager, SendEmail), RV_METHOD(RateUsManager, rateUsCloseBtnClick),
         RV_METHOD(RateUsManager, ratingDone)});
    return table;
}

}  // namespace game
