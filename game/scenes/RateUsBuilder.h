// The rate-us dialog "RateUsDialouge" (RateUsManager on it): five star buttons over a row
// of star icons filled to the chosen star, a status line, and "Btn_RateNow" or
// "Btn_Feedback" (shown once a star is chosen) beside "Btn_Close". Inactive.
#pragma once

namespace game {

class UiKit;
class RateUsManager;

}  // namespace game
namespace rv {
class GameObject;
class Transform;
}  // namespace rv

namespace game {

struct RateUsDialog {
    rv::GameObject* RateUsDialouge = nullptr;
    RateUsManager* rateUsManager = nullptr;
};

class RateUsBuilder {
public:
    // Builds and wires the RateUsManager fields.
    static RateUsDialog Build(const UiKit& kit, rv::Transform* root);
};

}  // namespace game
