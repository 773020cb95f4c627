// The garage's upgrade, paint and rim buttons and the stat bars of the car on display.
#include "game/menus/GarageUpgrades.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalog/PlayerCars.h"
#include "game/menus/GarageTurntable.h"
#include "game/menus/MenuButtons.h"
#include "game/menus/TotalCurrency.h"
#include "game/progress/UpgradeShop.h"
#include "kits/localization/Localization.h"

namespace game {

namespace {
// Refresh turns the index into an UpgradePart by a cast, so the order here has to follow that
// enum's values.
constexpr const char* kPartKeys[kUpgradePartCount] = {"Garage/Engine", "Garage/Brakes", "Garage/Handling",
                                                      "Garage/Nitro"};
// The bars' full scale: a car at these figures fills its bar.
constexpr float kFullTopSpeedKmh = 320.0f;
constexpr float kFullDrivePerKg = 12.0f;  // N of drive per kg of car
constexpr float kFullBrakePerKg = 25.0f;  // N of brake per kg of car
constexpr float kFullGrip = 3.0f;
constexpr float kFullSteerDegrees = 60.0f;

std::string Text(const char* key) { return rv::loc::Localization::Get(key); }
}  // namespace

// Each figure is a share of its full scale, in the order of the garage's four stat labels. A top
// speed of 240 gives 240 / 320 = 0.75, and 9000 N on 1500 kg is 6 N per kg, half a bar. Handling
// is half grip, half steering: grip 1.5 and 30 degrees give 0.25 + 0.25 = 0.5. Values beyond the
// scale are clamped.
std::array<float, 4> GarageUpgrades::Stats(int car) {
    const rv::vehicle::CarTuning t = PlayerCars::Tuning(car);
    // Keeps a mass of zero from dividing the forces by zero.
    const float mass = std::max(1.0f, t.massKg);
    auto part = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    return {part(t.topSpeedKmh / kFullTopSpeedKmh), part(t.engineForceN / mass / kFullDrivePerKg),
            part(t.brakeForceN / mass / kFullBrakePerKg),
            part(0.5f * t.grip / kFullGrip + 0.5f * t.maxSteerAngle / kFullSteerDegrees)};
}

void GarageUpgrades::Refresh() {
    GarageTurntable* table = turntable.Get();
    if (!table) return;
    const int car = table->shown;
    // Only a change of car reloads the stored paint and rim. On the same car the tried ones stay,
    // so a refresh after a purchase does not throw them away.
    if (car != shownCar) {
        paintTried = PlayerCars::PaintIndex(car);
        rimTried = PlayerCars::RimIndex(car);
    }
    shownCar = car;
    const bool owned = UpgradeShop::OwnsCar(car);
    // A car not owned hides the whole shop column, but its stat bars are still filled so it can be
    // compared.
    if (auto* g = shopColumn.Get()) g->SetActive(owned);
    const auto stats = Stats(car);
    for (size_t i = 0; i < bars.size(); ++i)
        if (auto* b = bars[i].Get()) b->SetFillAmount(stats[i]);
    const Economy& e = Economy::Get();
    for (int p = 0; p < kUpgradePartCount; ++p) {
        auto* text = captions[static_cast<size_t>(p)].Get();
        if (!text) continue;
        const int level = PlayerCars::Level(car, UpgradePart(p));
        // At the top level there is no next step to price, so Price is not asked and a word takes
        // the number's place.
        const std::string price =
            level >= e.maxLevel ? Text("Garage/Max") : std::to_string(e.Price(UpgradePart(p), level));
        text->SetText(fmt::format("{} {}/{}  {}", Text(kPartKeys[p]), level, e.maxLevel, price));
    }
    // Paints count from 0 in the code and from 1 on the button: paintTried 0 reads as 1.
    if (auto* t = paintCaption.Get())
        t->SetText(fmt::format("{} {}/{}", Text("Garage/Paint"), paintTried + 1, e.PaintCount()));
    // The price list starts at paint 1, so tried paint 3 reads paints[2]. Paint 0 has no entry,
    // and the lookup relies on OwnsPaint answering true for it. The rims below follow the same
    // rule.
    const bool tryingUnowned = !UpgradeShop::OwnsPaint(car, paintTried);
    if (auto* g = paintBuy.Get()) g->SetActive(tryingUnowned);
    if (auto* t = paintBuyCaption.Get(); t && tryingUnowned)
        t->SetText(
            fmt::format("{} {}", Text("Garage/Buy"), e.paints[static_cast<size_t>(paintTried - 1)].price));
    if (auto* t = rimCaption.Get())
        t->SetText(fmt::format("{} {}/{}", Text("Garage/Rims"), rimTried + 1, e.RimCount()));
    const bool rimUnowned = !UpgradeShop::OwnsRim(car, rimTried);
    if (auto* g = rimBuy.Get()) g->SetActive(rimUnowned);
    if (auto* t = rimBuyCaption.Get(); t && rimUnowned)
        t->SetText(fmt::format("{} {}", Text("Garage/Buy"), e.rims[static_cast<size_t>(rimTried - 1)].price));
    // The model follows the tried choice, bought or not; TakeOffTried puts the stored look back.
    table->Repaint(car, PlayerCars::PaintColor(car, paintTried));
    table->Rerim(car, rimTried);
}

// Works on shownCar, not on the table's car, because Update calls it when the table has already
// moved on to the next one.
void GarageUpgrades::TakeOffTried(GarageTurntable& table) const {
    if (shownCar < 0) return;
    table.Repaint(shownCar, PlayerCars::Look(shownCar).paint);
    table.Rerim(shownCar, PlayerCars::RimIndex(shownCar));
}

void GarageUpgrades::OnEnable() {
    Nox::OnEnable();
    // No car has index -1, so Refresh sees a new car and loads its stored paint and rim even if
    // the same car is up again.
    shownCar = -1;
    Refresh();
}

void GarageUpgrades::OnDisable() {
    Nox::OnDisable();
    // A paint or rim tried on and not bought comes off again.
    if (GarageTurntable* table = turntable.Get()) TakeOffTried(*table);
}

void GarageUpgrades::Update() {
    // The arrows are handled by the turntable, so the change of car is noticed here by comparing
    // indices. The old car has to be restored before Refresh overwrites shownCar.
    if (GarageTurntable* table = turntable.Get(); table && table->shown != shownCar) {
        // The paint and rim tried on the car left behind come off.
        TakeOffTried(*table);
        Refresh();
    }
}

void GarageUpgrades::OnButtonClick(const std::string& sender) {
    if (shownCar < 0) return;
    // The purchase is made while the argument is evaluated, so the counter and captions updated
    // here already show its outcome. A queued purchase sounds like a finished one, and a refused
    // one just clicks.
    auto after = [this](rv::StoreResult r) {
        const bool bought = r == rv::StoreResult::Applied || r == rv::StoreResult::Queued;
        PlayerSingleShotSound(bought ? "CoinIncrement" : "Click");
        if (TotalCurrency* counter = TotalCurrency::Static()) counter->UpdateCurrency();
        Refresh();
    };
    static constexpr struct {
        const char* name;
        UpgradePart part;
    } kParts[] = {{MenuButtons::kUpgradeEngine, UpgradePart::Engine},
                  {MenuButtons::kUpgradeBrakes, UpgradePart::Brakes},
                  {MenuButtons::kUpgradeHandling, UpgradePart::Handling},
                  {MenuButtons::kUpgradeNitro, UpgradePart::Nitro}};
    for (const auto& row : kParts)
        if (sender == row.name) return after(UpgradeShop::BuyLevel(shownCar, row.part));
    if (sender == MenuButtons::kPaintNext) {
        PlayerSingleShotSound("Click");
        // Steps through all paints, owned or not, and goes from the last back to 0.
        paintTried = (paintTried + 1) % Economy::Get().PaintCount();
        // An owned paint goes through BuyPaint at once, with no press of the buy button. One not
        // owned is only tried on, and Refresh brings up its price.
        if (UpgradeShop::OwnsPaint(shownCar, paintTried)) UpgradeShop::BuyPaint(shownCar, paintTried);
        Refresh();
        return;
    }
    if (sender == MenuButtons::kPaintBuy) return after(UpgradeShop::BuyPaint(shownCar, paintTried));
    if (sender == MenuButtons::kRimNext) {
        PlayerSingleShotSound("Click");
        rimTried = (rimTried + 1) % Economy::Get().RimCount();
        // Rims follow the paints' rule: owned ones are taken at once, others wait for the buy
        // button.
        if (UpgradeShop::OwnsRim(shownCar, rimTried)) UpgradeShop::BuyRim(shownCar, rimTried);
        Refresh();
        return;
    }
    if (sender == MenuButtons::kRimBuy) after(UpgradeShop::BuyRim(shownCar, rimTried));
}

}  // namespace game
