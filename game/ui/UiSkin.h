// The toolkit's art: puts the game's icons (sound and music switches,
// control choices, pause, camera, play/retry/home, arrows, pedals, steering wheel, coin,
// round buttons and panels, the mode and play set-up pictures, the promoted apps' posters
// "UI_Promo_<recipe>") in the sprite registry under the names the driving scene's
// images refer to ("UI_SoundOn", "UI_Pause", ...). A name that only holds the plain 1x1
// stand-in gets its picture in place, so images already pointing at it show the art.
#pragma once
#include <string>
#include <vector>

namespace game {

class UiSkin {
public:
    // Registers every skin sprite that is missing or still a stand-in; calling it again
    // changes nothing (pictures are painted once per run).
    static void Install();
    // Whether every skin sprite holds its picture.
    static bool Installed();
    // The sprite names the skin provides.
    static std::vector<std::string> SpriteNames();
    // Registers a plain 1x1 sprite under every name the driving HUD shows that has none yet,
    // so a HUD built without the art (tests, benchmarks) still finds its sprites; Install
    // later paints them in place. Idempotent.
    static void RegisterStandIns();
};

}  // namespace game
