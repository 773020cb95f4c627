// The driving HUD's and dialogs' art: puts the game's icons (sound and music switches,
// control choices, pause, camera, play/retry/home, arrows, pedals, steering wheel, coin,
// round buttons and panels) in the sprite registry under the names the driving scene's
// images refer to ("UI_SoundOn", "UI_Pause", ...). A name that only holds the plain 1x1
// stand-in gets its picture in place, so images already pointing at it show the art.
#pragma once
#include <string>
#include <vector>

class UiSkin {
public:
    // Registers every skin sprite that is missing or still a stand-in; calling it again
    // changes nothing (pictures are painted once per run).
    static void Install();
    // Whether every skin sprite holds its picture.
    static bool Installed();
    // The sprite names the skin provides.
    static std::vector<std::string> SpriteNames();
};
