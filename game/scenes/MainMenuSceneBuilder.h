// The scene "MainMenu": every menu panel at once (main menu, mode selection, garage,
// locations, coin store, settings, privacy, quit, play set-up and its gamepad dialog, the
// first-start pop-ups, the reward offer, the promotion and the loading overlays), the coin
// counter, the sound player with the menu music, and the menu's controllers: MainMenu,
// MenuBackButton, MenusTweenHolder and the panels' forward moves.
#pragma once

namespace game {

class MainMenuSceneBuilder {
public:
    static constexpr int kFirstTimeCash = 500;  // coins of the first-time grant
    static void Build();
    // Paints the menu's sprites (icons and the nine flags) once per run.
    static void RegisterSprites();
};

}  // namespace game
