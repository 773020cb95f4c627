// The rate-us dialog shown at every third phone-screen run end until the player rates: a
// star value, then the store page for a high value or a feedback mail for a low one.
// Closing it, rated or not, continues the run's end screen.
#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace rv::ui {
class Image;
class Text;
}  // namespace rv::ui

namespace game {

class RateUsManager : public rv::Behaviour {
public:
    rv::Handle<rv::GameObject> rateUsBtn;    // leads to the store page
    rv::Handle<rv::GameObject> feedBackBtn;  // leads to the feedback mail
    rv::Handle<rv::ui::Text> statusText;
    rv::Handle<rv::ui::Image> starFillingValue;
    // Set by the builder from assets/app/addresses.json.
    std::string feedbackAddress = "feedback@roadvane.example";
    std::string storeHost = "https://play.google.com";

    void starBtnClick(float value);  // 0..1; 0.8 and above counts as high
    void rateNowBtnClick();
    void SendEmail();
    void rateUsCloseBtnClick();
    void ratingDone();
    // Percent-encodes for a URL query (UTF-8), spaces as "%20".
    static std::string MyEscapeURL(const std::string& text);
    // The feedback mail: `address` when it is a plain mail address, else (one log line) the
    // built-in one; `subject` and `body` already escaped.
    static std::string FeedbackMailUrl(const std::string& address, const std::string& subject,
                                       const std::string& body);
    std::string StoreUrl() const;  // the app-details page of this app

    const rv::MethodTable& Methods() const override;
    const char* TypeName() const override { return "RateUsManager"; }

private:
    void CloseAndContinue();
};

}  // namespace game
