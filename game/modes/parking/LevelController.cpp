// The parking level flow: start, play, win, game over, replay and the roads. Set-up lives in
// LevelSetup.cpp, undo in LevelUndo.cpp, stars and the level map in LevelMapFlow.cpp.
#include "game/modes/parking/LevelController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/driving/GamePlayManager.h"
#include "game/modes/parking/LevelSolver.h"
#include "game/modes/parking/MovableController.h"
#include "game/modes/parking/ParkingAdSeam.h"
#include "game/modes/parking/ParkingStars.h"
#include "game/progress/Missions.h"
#include "kits/parking/ParkingCamera.h"
#include "kits/parking/ParkingEnvironment.h"
#include "kits/parking/ParkingGameFlow.h"
#include "kits/parking/ParkingHud.h"
#include "kits/parking/ParkingSettings.h"
#include "kits/parking/ParkingSkins.h"
#include "kits/parking/ParkingSpawner.h"
#include "kits/parking/ParkingTouchInput.h"
#include "kits/parking/ParkingTutorial.h"

namespace game {

using rv::parking::ParkingSettings;
using rv::parking::ParkingTouchInput;

// --- Tables -------------------------------------------------------------------------------

int LevelController::BossMoves(int id) {
    // Returns the number of moves allowed, with 0 for a level without a limit. The cases are
    // database indexes counted from 0, so on the first pass through the levels index 5 is shown to
    // the player as level 6.
    switch (id) {
        case 5: return 25;
        case 15: return 30;
        case 25: return 33;
        case 30: return 30;
        default: return 0;
    }
}

// Pays two coins a car, held between 14 and 25. Five cars give 10, raised to 14 on an even level
// ID and 15 on an odd one; ten cars give 20 unchanged; thirteen give 26, lowered to 24 or 25.
int LevelController::Coins(int cars, int currentLevelId) {
    int c = 2 * cars;
    // The second modulo keeps p at 0 or 1 for a negative ID too: -3 % 2 is -1, which becomes 1.
    const int p = ((currentLevelId % 2) + 2) % 2;
    if (c < 15) c = 14 + p;
    if (c > 25) c = 24 + p;
    return c;
}

// --- Life ---------------------------------------------------------------------------------

void LevelController::Awake() { instance = this; }

void LevelController::OnDestroy() {
    // Clears the pointer only if it is still this object, so a controller that has already taken
    // its place stays registered.
    if (instance.Get() == this) instance = nullptr;
    isReplaying = false;
    replayRoutine = {};
}

rv::parking::ParkingSpawner* LevelController::Spawner() {
    LevelController* lc = Get();
    return lc ? lc->spawner.Get() : nullptr;
}

const GameConfigurations& LevelController::Configuration() {
    // Works without a controller in the scene by going to the shared database instead.
    LevelController* lc = Get();
    return lc ? lc->Database().configuration : LevelDatabase::Get().configuration;
}

const Level* LevelController::LevelAt(int index) {
    generatedPlaying_ = false;
    fewest_ = -1;
    const int count = Database().Count();
    // Past the hand-drawn levels every level number has its own generated lot.
    if (index >= count && count > 0) {
        if (generated_.level.name != "G" + std::to_string(index + 1))
            generated_ = LevelGenerator::Generate(index);
        if (generated_.fewest > 0) {
            generatedPlaying_ = true;
            fewest_ = generated_.fewest;
            return &generated_.level;
        }
        rv::Log::Warn("Parking level index {} could not be generated; playing level 0", index);
    }
    const Level* l = Database().Get(index);
    if (!l && count > 0) {
        rv::Log::Warn("Parking level index {} is outside the database ({} levels); playing level 0", index,
                      count);
        ParkingSettings::SetActualLevelID(0);
        l = Database().Get(0);
    }
    return l;
}

void LevelController::Start() {
    isReplaying = false;
    gameOver_ = false;
    BossLevelCheck();
    HintCheck();
    Init();
    const Level* level = LevelAt(ParkingSettings::ActualLevelID());
    if (!level) {
        rv::Log::Error("Parking mode has no playable level");
        return;
    }
    InitLevelWithLogo(*level);
    if (auto* cam = parkingCamera.Get()) cam->SetMenuAngle(CurrentLevel.size, true);
    if (auto* h = hud.Get()) {
        h->SetLevelNumber(ParkingSettings::CurrentLevelID() + 1);
        h->SetCoins(ParkingSettings::CoinsCountID());
        h->ShowReplay(false);
        h->ShowSkip(false);
    }
    if (auto* f = flow.Get()) {
        f->StartStage = true;
        f->WinStage = false;
    }
    if (auto* b = startButton.Get()) b->SetActive(true);
    rv::Log::Info("Parking level {} (index {}, {}) ready", ParkingSettings::CurrentLevelID() + 1,
                  ParkingSettings::ActualLevelID(), CurrentLevel.name);
    // Over the waiting lot: a cleared tile replays that level, the next one's tile closes the map.
    if (mapAtStart) ShowLevelMap(true);
}

// --- Play ---------------------------------------------------------------------------------

void LevelController::OnLotTap() {
    auto* f = flow.Get();
    if (!f || GamePlayManager::isPaused) return;
    if (f->StartStage) {
        f->StartStage = false;
        LoadObstaclesAndCars();
        if (auto* h = hud.Get()) h->ShowSkip(true);
        if (auto* cam = parkingCamera.Get()) cam->SetGameAngle(CurrentLevel.size);
        if (auto* b = startButton.Get()) b->SetActive(false);
    } else if (f->WinStage && won_ && mapLevel_ >= 0) {
        ReturnFromMap();  // a level played again from the map pays nothing more
    } else if (f->WinStage && won_) {
        // The level's coins go to the parking puzzle's own balance ("settings_CoinsCountID"),
        // not to the game's "TotalCurrency" that the menus spend; paid with the step to the
        // next level (NextLevel), in one transaction.
        const int coins = pendingCoins_;
        pendingCoins_ = 0;
        NextLevel(true, coins);
        if (auto* h = hud.Get()) h->SetCoins(ParkingSettings::CoinsCountID());
        BossLevelCheck();
    }
}

// Starts the level in CurrentLevel, or starts it again after a game over, which is why it also
// closes the end dialog and the win panel.
void LevelController::StartButton() {
    auto* f = flow.Get();
    if (!f) return;
    f->StartStage = false;
    f->WinStage = false;
    LoadObstaclesAndCars();
    if (auto* h = hud.Get()) {
        h->ShowSkip(true);
        h->ShowReplay(false);
    }
    if (auto* cam = parkingCamera.Get()) cam->SetGameAngle(CurrentLevel.size);
    if (auto* b = startButton.Get()) b->SetActive(false);
    if (auto* env = Environment.Get()) env->HideWinPanel();
    ShowEndDialog(false);
    // A restart after a game over gets the level's full budget back, as a replay does.
    BossLevelCheck();
}

void LevelController::OnSwipe(rv::parking::ParkingMovable* car) {
    ++swipes_;
    std::optional<LotSnapshot> before = std::move(pendingUndo_);
    pendingUndo_.reset();
    // The tutorial's own swipes are not taken back: it leads the player car by car.
    if (auto* t = tutorial.Get(); t && t->OnSwipe(car)) return;
    if (before) undo_.push_back(std::move(*before));
    MoveStep();
    if (auto* h = hud.Get(); h && !won_) h->ShowReplay(true);
    if (auto* h = hud.Get()) h->ShowUndo(CanUndo());
}

void LevelController::MoveStep() {
    auto* h = hud.Get();
    if (!h || !h->bossLevel) return;
    h->movesAmount -= 1;
    h->ShowMoves();
    // Tested below zero, so a budget of 25 allows 25 swipes, and the 26th brings it to -1 and
    // loses the level.
    if (h->movesAmount < 0) FinishLevelGameOver();
}

void LevelController::BossLevelCheck() {
    auto* h = hud.Get();
    if (!h) return;
    const int id = mapLevel_ >= 0 ? mapLevel_ : ParkingSettings::ActualLevelID();
    // A generated level's budget comes with it (the check may run before the level is laid out).
    const int moves = id < Database().Count()            ? BossMoves(id)
                      : LevelAt(id) && generatedPlaying_ ? generated_.bossMoves
                                                         : 0;
    if (moves > 0) {
        h->movesAmount = moves;
        h->bossLevel = true;
        h->ShowMoves();
        h->ShowMovesPanel(true);
        if (auto* t = tutorial.Get()) t->ShowHint(rv::parking::ParkingTutorial::Hint::Boss);
    } else {
        h->ShowMovesPanel(false);
        h->bossLevel = false;
    }
}

void LevelController::HintCheck() {
    auto* t = tutorial.Get();
    if (!t) return;
    // Goes by the database index, so a hint returns when its level is drawn again later.
    const int id = ParkingSettings::ActualLevelID();
    if (id == 10) t->ShowHint(rv::parking::ParkingTutorial::Hint::Police);
    if (id == 20) t->ShowHint(rv::parking::ParkingTutorial::Hint::ConstructionMan);
}

void LevelController::NextLevel(bool withTransition, int coins) {
    const int paid = ParkingSettings::CurrentLevelID();
    // Past the hand-drawn levels the level number is also the generated level's index.
    const int next = paid + 1;
    if (ParkingSettings::PayAndAdvance(paid, coins, next) == rv::StoreResult::Refused)
        // Another game on this save has paid this level and moved on: this one follows the
        // save's level and pays nothing more.
        rv::Log::Info("Parking level {} was already paid on this save: going on at level {}", paid + 1,
                      ParkingSettings::CurrentLevelID() + 1);
    if (auto* h = hud.Get()) h->ShowReplay(false);
    const Level* level = LevelAt(ParkingSettings::ActualLevelID());
    if (!level) return;
    if (withTransition) {
        InitLevelWithTransition(*level);
        if (auto* h = hud.Get()) h->SetLevelNumber(ParkingSettings::CurrentLevelID() + 1);
        if (auto* f = flow.Get()) f->WinStage = false;
    } else {
        InitLevel(*level);
    }
}

void LevelController::ReplayButton() {
    auto* f = flow.Get();
    // A won level cannot be replayed; the press only hides the button.
    if (f && f->WinStage) {
        if (auto* h = hud.Get()) h->ShowReplay(false);
        return;
    }
    if (!isReplaying) ReplayLevel();
    BossLevelCheck();
}

void LevelController::SkipButton() {
    LevelController* lc = Get();
    if (!lc || lc->won_) return;
    skipped_ = true;
    if (auto* sp = spawner.Get()) sp->StartCoroutine(sp->HideCars());
    // Cars still on their way out must not finish the level a second time.
    if (auto* sp = spawner.Get())
        for (int i = 0; i < sp->MovablesCount(); ++i)
            if (auto* m = dynamic_cast<MovableController*>(sp->GetCar(i)))
                m->StopAllCoroutines(), m->isMoving = false;
    ShowEndDialog(false);
    FinishLevel();
    if (auto* f = flow.Get()) f->FinishLevel();
}

void LevelController::MovableFinished(MovableController* car) {
    LevelController* lc = Get();
    if (!lc) return;
    auto* sp = lc->spawner.Get();
    if (!sp) return;
    sp->RemoveCar(car);
    if (sp->IsMovablesEmpty() && !lc->won_ && !lc->gameOver_) {
        Missions::ParkingLevelCleared();  // cleared by moves; SKIP finishes the level without this
        if (auto* f = lc->flow.Get()) f->FinishLevel();
        FinishLevel();
    }
}

void LevelController::FinishLevel() {
    LevelController* lc = Get();
    if (!lc) return;
    lc->won_ = true;
    ParkingTouchInput::Enabled = false;
    if (auto* sp = lc->spawner.Get()) sp->StartCoroutine(sp->HideObstacles());
    auto* env = Environment.Get();
    if (env) env->BlendToClear();
    const int coins =
        Coins(static_cast<int>(CurrentLevel.movableObjects.size()), ParkingSettings::CurrentLevelID());
    lc->pendingCoins_ = coins;
    if (env) env->ShowWinPanel(ParkingSettings::CurrentLevelID() + 1, coins);
    lc->AwardStars();
    if (auto* h = lc->hud.Get()) {
        h->ShowReplay(false);
        h->ShowSkip(false);
        h->ShowMovesPanel(false);
        h->ShowUndo(false);
    }
    if (auto* cam = lc->parkingCamera.Get()) cam->SetMenuAngle(CurrentLevel.size);
    rv::Log::Info("Parking level {} won: {} coins", ParkingSettings::CurrentLevelID() + 1, coins);
    AdvertCheck();
}

void LevelController::FinishLevelGameOver() {
    LevelController* lc = Get();
    if (!lc || lc->gameOver_ || lc->won_) return;  // one game over per level, none after a win
    lc->gameOver_ = true;
    auto* sp = lc->spawner.Get();
    if (sp) sp->StartCoroutine(sp->HideCars());
    ParkingTouchInput::Enabled = false;
    if (sp) sp->StartCoroutine(sp->HideObstacles());
    if (auto* env = Environment.Get()) env->BlendToClear();
    if (auto* h = lc->hud.Get()) {
        h->ShowReplay(false);
        h->ShowSkip(true);
        h->ShowUndo(false);
    }
    if (auto* cam = lc->parkingCamera.Get()) cam->SetMenuAngle(CurrentLevel.size);
    lc->gameOverDelay_ = lc->StartCoroutine(lc->GameOverDelayRoutine());
    rv::Log::Info("Parking level {} lost", ParkingSettings::CurrentLevelID() + 1);
    AdvertCheck();
}

// Shows the end dialog and the start button a second after the loss, while the hiding started by
// FinishLevelGameOver goes on by itself.
rv::Routine LevelController::GameOverDelayRoutine() {
    co_await rv::WaitForSeconds{1.0f};
    if (auto* h = hud.Get()) h->ShowMovesPanel(false);
    ShowEndDialog(true);
    if (auto* b = startButton.Get()) b->SetActive(true);
}

void LevelController::ShowEndDialog(bool on) {
    if (auto* gm = GamePlayManager::Instance(); gm && gm->endDialog) gm->endDialog->SetActive(on);
}

void LevelController::AdvertCheck() {
    const int id = ParkingSettings::ActualLevelID();
    rv::Log::Info("GameController.ActualLevelId : {}", id % 4);
    // True for the indexes 3, 7, 11 and so on, after a win as well as a loss.
    if (id % 4 == 3) {
        rv::Log::Info("ShowAds");
        ParkingAdSeam::ShowInterstialStartMediation();
    }
}

// --- Replay -------------------------------------------------------------------------------

void LevelController::ReplayLevel() {
    LevelController* lc = Get();
    if (!lc) return;
    if (isReplaying) {
        lc->StopCoroutine(replayRoutine);
        // A stopped routine never reaches its own last line, so the flag is reset for it here.
        isReplaying = false;
    }
    replayRoutine = lc->StartCoroutine(lc->ReplayRoutine());
}

rv::Routine LevelController::ReplayRoutine() {
    isReplaying = true;
    ParkingTouchInput::Enabled = false;
    ClearUndo();
    // A replay after a lost level takes the game over back: the end dialog (or the wait for
    // it) goes, so the lot is in front again and takes the swipes.
    const bool afterGameOver = gameOver_;
    if (gameOverDelay_) {
        StopCoroutine(gameOverDelay_);
        gameOverDelay_ = {};
    }
    ShowEndDialog(false);
    if (afterGameOver)
        if (auto* b = startButton.Get()) b->SetActive(false);
    if (auto* sp = spawner.Get()) co_await sp->HideCars();
    // The cars come back where the level puts them; the obstacles stay, and the ones the
    // game over hid bounce back with the cars.
    pools_.ReturnAllCars();
    SpawnCars(false);
    if (afterGameOver) {
        if (auto* sp = spawner.Get()) sp->StartCoroutine(sp->ShowObstacles());
        if (auto* cam = parkingCamera.Get()) cam->SetGameAngle(CurrentLevel.size);
    }
    if (auto* sp = spawner.Get()) {
        co_await sp->ShowCars();
    }
    gameOver_ = false;
    ParkingTouchInput::Enabled = true;
    isReplaying = false;
}

// --- Roads --------------------------------------------------------------------------------

glm::vec3 LevelController::GetFinishPosition(const rv::Transform* road) {
    auto* env = Environment.Get();
    // Without an environment the result is the world origin.
    return env ? env->GetFinishPosition(road) : glm::vec3(0);
}

// Tells whether a car about to join its exit road must wait for another one leaving by the same
// road. Distances to the road's end show which of the two is ahead.
bool LevelController::IsOtherFinishingMovableClose(const MovableController* current) {
    auto* sp = Spawner();
    if (!sp || !current) return false;
    const glm::vec3 f = GetFinishPosition(current->Road());
    for (int i = 0; i < sp->MovablesCount(); ++i) {
        auto* car = dynamic_cast<MovableController*>(sp->GetCar(i));
        // Cars that are themselves waiting are left out, otherwise two of them could wait for each
        // other for ever.
        if (!car || car == current || !car->IsFinishing() || car->IsWaitingForOtherCarToPass() ||
            car->Road() != current->Road())
            continue;
        const float curToF = glm::length(current->Position() - f), carToF = glm::length(car->Position() - f);
        // With us 10 from the end, the other car 6 and its length 2, 10 is more than 8, so it does
        // not hold us up.
        if (curToF > carToF + static_cast<float>(car->FootprintLength())) continue;  // well ahead of us
        // The gap needed depends on both lengths, so long cars keep further apart than a fixed
        // distance would allow for.
        if (glm::length(car->Position() - current->Position()) <
            static_cast<float>(WaitDistance(car->FootprintLength(), current->FootprintLength())))
            return true;
    }
    return false;
}

const rv::MethodTable& LevelController::Methods() const {
    static const rv::MethodTable table(
        rv::Behaviour::Methods(),
        {RV_METHOD(LevelController, StartButton), RV_METHOD(LevelController, ReplayButton),
         RV_METHOD(LevelController, SkipButton), RV_METHOD(LevelController, OnLotTap),
         RV_METHOD(LevelController, UndoButton)});
    return table;
}

}  // namespace game
