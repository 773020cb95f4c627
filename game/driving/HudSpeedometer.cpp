// The distance adds up the car's speed over each physics step, so a revive or a reset that
// moves the car does not count as driving, and a paused run (no steps) adds nothing. Texts
// change only when what they show changes, so a steady speed shapes no text.
#include "game/driving/HudSpeedometer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GamePrefs.h"
#include "game/driving/NeedleHandler.h"
#include "game/menus/GameModeSelection.h"
#include "kits/localization/Localization.h"
#include "kits/vehicle/CarController.h"

namespace game {

namespace {
void Show(rv::Handle<rv::GameObject>& g, bool on) {
    if (rv::GameObject* o = g.Get()) o->SetActive(on);
}
void Put(rv::Handle<rv::ui::Text>& t, const std::string& s) {
    if (rv::ui::Text* text = t.Get()) text->SetText(s);
}
float CarSpeed() {
    const rv::vehicle::CarController* car = rv::vehicle::CarController::playerVehicle.Get();
    return car ? car->absoluteSpeed() : 0.0f;
}
}  // namespace

float HudSpeedometer::NeedleDegrees(float kmh, float max, float sweep) {
    const float t = max > 0 && std::isfinite(kmh) ? std::clamp(kmh / max, 0.0f, 1.0f) : 0.0f;
    return sweep * (t - 0.5f);
}

void HudSpeedometer::Start() {
    // The parking puzzle has no speed to show; VR cannot see the middle of the screen.
    const bool parking = GameModeSelection::ParkingJam;
    const bool vr = GamePrefs::VrMode();
    Show(dial, !parking && !vr);
    Show(vrReadout, !parking && vr);
    if (NeedleHandler* refs = NeedleHandler::Static(); refs && !refs->kmpNeedleGO)
        refs->kmpNeedleGO = needle.Get();
    Update();
}

void HudSpeedometer::FixedUpdate() { metres_ += CarSpeed() / 3.6f * rv::Time::DeltaTime(); }

void HudSpeedometer::Update() {
    const float kmh = CarSpeed();
    const int whole = static_cast<int>(std::lround(kmh));
    if (whole != shownKmh_) {
        shownKmh_ = whole;
        const std::string s = std::to_string(whole);
        Put(speedText, s);
        Put(vrSpeedLeft, s);
        Put(vrSpeedRight, s);
    }
    const int decametres = static_cast<int>(metres_ / 10.0f);
    if (decametres != shownDecametres_) {
        shownDecametres_ = decametres;
        Put(distanceText, fmt::format("{:.2f}", decametres / 100.0f));
    }
    // Arabic reads the distance right to left: the row is mirrored, the unit before the value.
    if (const int rtl = rv::loc::Localization::IsRightToLeft() ? 1 : 0; rtl != rightToLeft_) {
        if (rightToLeft_ != -1 || rtl == 1) MirrorDistanceRow();
        rightToLeft_ = rtl;
    }
    // The view the player chose (the camera button stores it at once); a crash's fail view
    // does not move the dial.
    if (const int view = GamePrefs::CameraStatus() == 0 ? 0 : 1; view != placedForView_) PlaceForView(view);
    // Half a degree is below what the eye sees on the dial; a still needle keeps the UI's
    // cached layout.
    const float degrees = NeedleDegrees(kmh, maxKmh, sweepDegrees);
    if (rv::GameObject* n = needle.Get(); n && std::abs(degrees - shownDegrees_) >= 0.5f) {
        shownDegrees_ = degrees;
        n->transform()->SetLocalEulerAngles({0, 0, degrees});
    }
}

void HudSpeedometer::PlaceForView(int view) {
    placedForView_ = view;
    rv::GameObject* d = dial.Get();
    auto* r = d ? rv::ui::RectTransform::Of(d) : nullptr;
    if (!r) return;
    const bool cockpit = view == 0;
    const glm::vec2 anchor = cockpit ? glm::vec2(0, 0) : glm::vec2(0.5f, 0);
    r->anchorMin = r->anchorMax = anchor;
    r->anchoredPosition = cockpit ? cockpitPosition : chasePosition;
    const float s = cockpit ? cockpitScale : chaseScale;
    d->transform()->SetLocalScale({s, s, 1});
}

void HudSpeedometer::MirrorDistanceRow() {
    using A = rv::ui::TextAnchor;
    for (rv::ui::Text* t : {distanceText.Get(), distanceUnit.Get()}) {
        if (!t) continue;
        if (auto* r = rv::ui::RectTransform::Of(t->gameObject()))
            r->anchoredPosition.x = -r->anchoredPosition.x;
        t->alignment = t->alignment == A::MiddleRight ? A::MiddleLeft : A::MiddleRight;
    }
}

void HudSpeedometer::Describe(nlohmann::json& out) const {
    out["kmh"] = shownKmh_;
    out["dialView"] = placedForView_ == 0 ? "cockpit" : "chase";
    out["distanceMetres"] = std::round(metres_ * 10.0f) / 10.0f;
}

}  // namespace game
