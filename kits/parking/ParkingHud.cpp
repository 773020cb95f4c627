// The parking HUD's state.
#include "kits/parking/ParkingHud.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace rv::parking {

namespace {
// Switches the HUD's buttons and moves panel and writes its numbers through handles the game fills
// in. Each setter looks up its widget when called and does nothing if the handle is empty, so
// widgets may be left out. Whether a button is shown is read from the object itself, with no copy
// kept here.
void Show(const Handle<GameObject>& g, bool on) {
    if (GameObject* o = g.Get()) o->SetActive(on);
}
bool Shown(const Handle<GameObject>& g) { return g.Get() && g.Get()->activeSelf(); }
}  // namespace

void ParkingHud::ShowSkip(bool on) { Show(skipButton, on); }
void ParkingHud::ShowReplay(bool on) { Show(replayButton, on); }
void ParkingHud::ShowUndo(bool on) { Show(undoButton, on); }
void ParkingHud::ShowMovesPanel(bool on) { Show(movesPanel, on); }
bool ParkingHud::skipShown() const { return Shown(skipButton); }
bool ParkingHud::replayShown() const { return Shown(replayButton); }
bool ParkingHud::undoShown() const { return Shown(undoButton); }

// Call again after changing movesAmount; the text does not follow it.
void ParkingHud::ShowMoves() {
    if (ui::Text* t = movesText.Get()) t->SetText(std::to_string(movesAmount));
}

void ParkingHud::SetLevelNumber(int number) {
    if (ui::Text* t = levelText.Get()) t->SetText("LEVEL " + std::to_string(number));
}

// The star art is a row of five; the panel shows the first three.
void ParkingHud::SetWinStars(int stars) {
    // Three stars fill 0.6; 7 is cut to 3 and -1 to 0.
    if (ui::Image* i = winStars.Get())
        i->SetFillAmount(static_cast<float>(stars < 0 ? 0 : stars > 3 ? 3 : stars) / 5.0f);
}

void ParkingHud::SetCoins(int coins) {
    if (ui::Text* t = coinsText.Get()) t->SetText(std::to_string(coins));
}

}  // namespace rv::parking
