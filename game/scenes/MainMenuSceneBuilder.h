// The scene "MainMenu": every menu panel at once (main menu, mode selection, garage,
// locations, coin store, settings, privacy, quit, play set-up and its gamepad dialog, the
// first-start pop-ups, the reward offer, the promotion and the loading overlays), the coin
// counter, the sound player with the menu music, and the menu's controllers: MainMenu,
// MenuBackButton, MenusTweenHolder and the panels' forward moves.
#pragma once
#include <cstddef>
#include <glm/glm.hpp>

#include "engine/render/Image.h"

namespace game {

class MainMenuSceneBuilder {
public:
    static constexpr int kFirstTimeCash = 500;  // coins of the first-time grant
    static void Build();
    // Registers the menu's sprites (icons, the nine flags, the mode signs and the location
    // pictures); each is painted the first time something shows it, once per run.
    static void RegisterSprites();
    // The location card's picture of location `index`, painted from its look
    // (assets/locations/catalog.json `land` and `look`), kLocationPicture pixels.
    static constexpr glm::ivec2 kLocationPicture{256, 180};
    static rv::Image LocationPicture(int index);
};

}  // namespace game
