// The parking HUD's state: the level number, the coins, the skip and replay buttons and the
// moves-left panel of boss levels, the undo button and the level map's button. The game builds the widgets
// and hands them over.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace rv::ui {
class Image;
class Text;
}  // namespace rv::ui

namespace rv::parking {

class ParkingHud : public Behaviour {
public:
    Handle<GameObject> skipButton, replayButton, undoButton, mapButton, movesPanel;
    Handle<ui::Text> movesText, levelText, coinsText;
    Handle<ui::Image> winStars;  // the win panel's gold stars, filled to the stars earned
    int movesAmount = 0;         // moves left on a boss level (may go below 0 on the losing swipe)
    bool bossLevel = false;      // the level has a move budget

    void ShowSkip(bool on);
    void ShowReplay(bool on);
    void ShowUndo(bool on);
    void ShowMovesPanel(bool on);
    void ShowMoves();  // movesText = movesAmount
    void SetLevelNumber(int number);
    void SetCoins(int coins);
    void SetWinStars(int stars);  // 0..3
    bool skipShown() const;
    bool replayShown() const;
    bool undoShown() const;

    const char* TypeName() const override { return "ParkingHud"; }
};

}  // namespace rv::parking
