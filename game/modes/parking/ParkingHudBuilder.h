// Builds the parking HUD with the game's UI toolkit on its own canvas over the driving
// scene's: the level plate, the coin counter, the moves-left panel of boss levels, the
// replay, skip and start buttons, the tutorial hand, the hint panels and the win panel.
#pragma once
#include <vector>

namespace rv {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace rv

namespace game {

class LevelController;

// One tile of the level map: a button with the level number and its stars.
struct ParkingMapTile {
    rv::GameObject* root = nullptr;  // "MapTile<i>"
    rv::ui::Text* number = nullptr;
    rv::ui::Image* stars = nullptr;  // gold stars, filled to the level's best
};

struct ParkingHudObjects {
    rv::GameObject* canvas = nullptr;      // "ParkingCanvas"
    rv::ui::Text* levelText = nullptr;     // "LevelText"
    rv::ui::Text* coinsText = nullptr;     // "CoinsText"
    rv::GameObject* movesPanel = nullptr;  // "MovesPanel"
    rv::ui::Text* movesText = nullptr;     // "MovesText"
    rv::GameObject* undoButton = nullptr;  // "Btn_Undo"
    rv::GameObject *replayButton = nullptr, *skipButton = nullptr,
                   *startButton = nullptr;  // "Btn_Replay", ...
    rv::GameObject* hand = nullptr;         // "TutorialHand"
    rv::GameObject *bossHint = nullptr, *policeHint = nullptr, *constructionHint = nullptr;
    rv::GameObject* winPanel = nullptr;  // "WinPanel"
    rv::ui::Text *winCoinsText = nullptr, *winLevelText = nullptr;
    rv::ui::Image* winStars = nullptr;    // "WinStars"
    rv::GameObject* mapButton = nullptr;  // "Btn_Map"
    rv::GameObject* mapPanel = nullptr;   // "LevelMap"
    std::vector<ParkingMapTile> mapTiles;
};

class ParkingHudBuilder {
public:
    // The buttons call `lc` (the scene's level controller).
    static ParkingHudObjects Build(LevelController& lc);
};

}  // namespace game
