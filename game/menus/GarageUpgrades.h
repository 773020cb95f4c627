// The garage's upgrades, paint and rims for the car on display: stat bars (speed,
// acceleration, brakes, handling) on the left, and on the right a button per part
// ("Btn_UpgradeEngine", ...: the next level at its price), the paint buttons ("Btn_PaintNext"
// tries the next paint on the car: an owned one is chosen at once; "Btn_PaintBuy" buys the
// one tried on) and the rim buttons ("Btn_RimNext", "Btn_RimBuy": the same for its wheels).
// Only a car the player owns shows them. Every purchase is one UpgradeShop transaction.
#pragma once
#include <array>
#include <string>

#include "engine/core/Handle.h"
#include "game/catalog/Economy.h"
#include "game/core/events/Nox.h"

namespace rv {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace rv

namespace game {

class GarageTurntable;

class GarageUpgrades : public Nox {
public:
    rv::Handle<GarageTurntable> turntable;          // whose `shown` car is upgraded
    rv::Handle<rv::GameObject> statsColumn;         // the stat bars
    rv::Handle<rv::GameObject> shopColumn;          // the upgrade and paint buttons
    std::array<rv::Handle<rv::ui::Image>, 4> bars;  // speed, acceleration, brakes, handling fills
    std::array<rv::Handle<rv::ui::Text>, kUpgradePartCount> captions;  // "ENGINE 2/5  640"
    rv::Handle<rv::ui::Text> paintCaption;                             // "PAINT 2/7"
    rv::Handle<rv::GameObject> paintBuy;       // shown while the paint tried is not owned
    rv::Handle<rv::ui::Text> paintBuyCaption;  // "BUY 500"
    rv::Handle<rv::ui::Text> rimCaption;       // "RIMS 2/4"
    rv::Handle<rv::GameObject> rimBuy;         // shown while the rim tried is not owned
    rv::Handle<rv::ui::Text> rimBuyCaption;    // "BUY 120"

    int shownCar = -1;   // the car the texts show
    int paintTried = 0;  // the paint on the platform (0..PaintCount-1)
    int rimTried = 0;    // the rim on the platform's car (0..RimCount-1)

    // The stat bars' fills 0..1 for a tuning (speed, acceleration, brakes, handling).
    static std::array<float, 4> Stats(int car);

    void Refresh();
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnButtonClick(const std::string& sender) override;
    const char* TypeName() const override { return "GarageUpgrades"; }

private:
    // The shown car back in its chosen paint and on its chosen rim.
    void TakeOffTried(GarageTurntable& table) const;
};

}  // namespace game
