// Builds the garage's stat bars and shop column (upgrades, paint, rims) on its panel body.
#pragma once

namespace rv {
class Transform;
}  // namespace rv

namespace game {

class GarageTurntable;
class MenuBuildKit;

struct GarageShopBuilder {
    // The stat bars left of the shown car and the upgrade, paint and rim buttons right of it,
    // under the garage body `gb`; adds the GarageUpgrades that drives them, tied to `table`.
    static void Build(MenuBuildKit& b, rv::Transform* gb, GarageTurntable& table);
};

}  // namespace game
