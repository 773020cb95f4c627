// The garage's stat bars left of the shown car and its shop column right of it: the upgrade,
// paint and rim buttons whose captions GarageUpgrades writes.
#include "game/menus/GarageShopBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalog/Economy.h"
#include "game/menus/GarageTurntable.h"
#include "game/menus/GarageUpgrades.h"
#include "game/menus/MenuBuildKit.h"
#include "game/menus/MenuButtons.h"
#include "game/ui/UiButtons.h"
#include "game/ui/UiHud.h"

namespace game {

using glm::vec4;
using rv::GameObject;
using rv::Transform;

void GarageShopBuilder::Build(MenuBuildKit& b, Transform* gb, GarageTurntable& table) {
    const UiStyle::Colors& c = b.kit.colors();
    auto* up = gb->gameObject()->AddComponent<GarageUpgrades>();
    up->turntable = &table;
    GameObject* stats = b.kit.Fill("GarageStats", gb);
    up->statsColumn = stats;
    const char* statKeys[] = {"Garage/Speed", "Garage/Acceleration", "Garage/Brakes", "Garage/Handling"};
    for (int i = 0; i < 4; ++i) {
        const float y = 150.0f - 80.0f * static_cast<float>(i);
        b.Label(std::string("StatLabel") + std::to_string(i), stats->transform(),
                UiRect::Centered({-530, y + 18}, {220, 30}), statKeys[i], {.size = 22, .color = c.subtitle});
        up->bars[static_cast<size_t>(i)] =
            UiHud::Bar(b.kit, "StatBack" + std::to_string(i), "StatBar" + std::to_string(i),
                       stats->transform(), UiRect::Centered({-530, y - 14}, {200, 16}), 3)
                .fill;
    }
    GameObject* shop = b.kit.Fill("GarageShop", gb);
    up->shopColumn = shop;
    // Their captions are written by GarageUpgrades (level, price), so they carry no vocabulary
    // tag that a language switch would write over. Eight rows from under the title bar, the
    // last clear of the coin store's button below the column.
    // A buy button's caption box beside its coin is sized at build time: a wide stand-in
    // gives it the whole room, so the price written later never spills out of it.
    auto shopButton = [&](const char* name, int row, vec4 color, const char* icon) {
        const float y = 250.0f - 58.0f * static_cast<float>(row);
        UiButtonParts p = UiButtons::Button(
            b.kit, name, shop->transform(), UiRect::Centered({525, y}, {200, 50}),
            icon ? std::string(16, '0') : std::string(" "), color, {nullptr, icon, &MenuBuildKit::MakeNox});
        if (p.caption) p.caption->fontSize = 20;
        return p;
    };
    const char* parts[] = {MenuButtons::kUpgradeEngine, MenuButtons::kUpgradeBrakes,
                           MenuButtons::kUpgradeHandling, MenuButtons::kUpgradeNitro};
    for (int i = 0; i < kUpgradePartCount; ++i)
        up->captions[static_cast<size_t>(i)] = shopButton(parts[i], i, c.blue, nullptr).caption;
    const vec4 gold = c.gold * vec4(0.8f, 0.6f, 0.2f, 1);
    up->paintCaption = shopButton(MenuButtons::kPaintNext, 4, c.green, nullptr).caption;
    UiButtonParts buy = shopButton(MenuButtons::kPaintBuy, 5, gold, "UI_Coin");
    up->paintBuy = buy.root;
    up->paintBuyCaption = buy.caption;
    up->rimCaption = shopButton(MenuButtons::kRimNext, 6, c.green, nullptr).caption;
    UiButtonParts rimBuy = shopButton(MenuButtons::kRimBuy, 7, gold, "UI_Coin");
    up->rimBuy = rimBuy.root;
    up->rimBuyCaption = rimBuy.caption;
}

}  // namespace game
