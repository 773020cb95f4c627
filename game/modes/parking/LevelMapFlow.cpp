// LevelController's stars and level map: the stars a win earns, the map of cleared levels,
// and playing a cleared level again from it and going back to the level reached.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/modes/parking/LevelController.h"
#include "game/modes/parking/LevelSolver.h"
#include "game/modes/parking/ParkingStars.h"
#include "kits/parking/ParkingGameFlow.h"
#include "kits/parking/ParkingHud.h"
#include "kits/parking/ParkingSettings.h"

namespace game {

using rv::parking::ParkingSettings;

// --- Stars --------------------------------------------------------------------------------

int LevelController::PlayedLevelNumber() const {
    // mapLevel_ is the 0-based level being played from the map, or -1 when none is, so 4 gives
    // level number 5.
    return mapLevel_ >= 0 ? mapLevel_ + 1 : ParkingSettings::CurrentLevelID() + 1;
}

// --- Level map ----------------------------------------------------------------------------

int LevelController::MapFirstLevel() const {
    const int next = ParkingSettings::CurrentLevelID() + 1;
    // Slides the window so that its last tile is the next level. If kMapTiles were 20 and the next
    // level 25, the first tile would be 6 and the last 25.
    return next > kMapTiles ? next - kMapTiles + 1 : 1;
}

void LevelController::ShowLevelMap(bool on) {
    if (auto* p = mapPanel.Get()) p->SetActive(on);
    if (!on) return;
    const int first = MapFirstLevel(), next = ParkingSettings::CurrentLevelID() + 1;
    for (int i = 0; i < static_cast<int>(mapTiles.size()); ++i) {
        const int number = first + i;
        // Tiles beyond the next level are hidden, which happens while there are fewer levels than
        // tiles.
        if (auto* g = mapTiles[static_cast<size_t>(i)].root.Get()) g->SetActive(number <= next);
        if (auto* t = mapTiles[static_cast<size_t>(i)].number.Get()) t->SetText(std::to_string(number));
        // Stars are one image filled by fifths: a best of 3 gives 0.6.
        if (auto* st = mapTiles[static_cast<size_t>(i)].stars.Get())
            st->SetFillAmount(static_cast<float>(ParkingStars::Best(number)) / 5.0f);
    }
}

void LevelController::MapTileButton(int tile) {
    const int number = MapFirstLevel() + tile;
    ShowLevelMap(false);
    // CurrentLevelID() as a 1-based number is the last cleared level, so the next level's tile
    // fails this test.
    if (number <= ParkingSettings::CurrentLevelID()) PlayFromMap(number);
    // The next level's tile just goes back to it.
}

void LevelController::PlayFromMap(int number) {
    if (number < 1 || number > ParkingSettings::CurrentLevelID() || isReplaying) return;
    // Set before the lookup and put back to -1 if there is no such level, or PlayedLevelNumber
    // would go on naming it.
    mapLevel_ = number - 1;
    const Level* level = LevelAt(mapLevel_);
    if (!level) {
        mapLevel_ = -1;
        return;
    }
    // A game over still waiting from the level being left must not run on into this one.
    if (gameOverDelay_) {
        StopCoroutine(gameOverDelay_);
        gameOverDelay_ = {};
    }
    ShowEndDialog(false);
    if (auto* b = startButton.Get()) b->SetActive(false);
    if (auto* f = flow.Get()) {
        f->StartStage = false;
        f->WinStage = false;
    }
    pendingCoins_ = 0;
    InitLevelWithTransition(*level);
    if (auto* h = hud.Get()) {
        h->SetLevelNumber(number);
        h->ShowReplay(false);
    }
    BossLevelCheck();
    rv::Log::Info("Parking level {} played again from the map", number);
}

void LevelController::ReturnFromMap() {
    // Cleared first, so PlayedLevelNumber follows the player's own progress again. The layout is
    // then looked up by ActualLevelID, while the number shown comes from CurrentLevelID.
    mapLevel_ = -1;
    pendingCoins_ = 0;
    const Level* level = LevelAt(ParkingSettings::ActualLevelID());
    if (!level) return;
    InitLevelWithTransition(*level);
    if (auto* h = hud.Get()) {
        h->SetLevelNumber(ParkingSettings::CurrentLevelID() + 1);
        h->ShowReplay(false);
    }
    if (auto* f = flow.Get()) f->WinStage = false;
    BossLevelCheck();
}

void LevelController::AwardStars() {
    stars_ = 0;
    // A skipped level earns 0 stars and keeps no record, but the HUD is still told the 0.
    if (!skipped_) {
        int fewest = fewest_;
        // A negative fewest_ means the count is not known yet. Solve answers quickly when exits
        // alone clear the lot, and otherwise searches up to the state limit.
        if (fewest < 0) {
            const SolveResult r = LevelSolver::Solve(CurrentLevel, 200'000);
            // Unanswered, the stars go by the one bound every lot has: each car leaves once.
            fewest = r.solved ? r.moves : static_cast<int>(CurrentLevel.movableObjects.size());
        }
        stars_ = ParkingStars::For(swipes_, fewest);
        // PlayedLevelNumber gives the map level during a replay, so the stars go to the level
        // played and not to the one reached.
        ParkingStars::Keep(PlayedLevelNumber(), stars_);
    }
    if (auto* h = hud.Get()) h->SetWinStars(stars_);
}

}  // namespace game
