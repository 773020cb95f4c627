// The parking level flow.
#include "game/modes/parking/LevelController.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/driving/GamePlayManager.h"
#include "game/modes/parking/LevelSolver.h"
#include "game/modes/parking/MovableController.h"
#include "game/modes/parking/ParkingAdSeam.h"
#include "game/modes/parking/ParkingStars.h"
#include "game/modes/parking/Placement.h"
#include "game/progress/Missions.h"
#include "kits/parking/ParkingCamera.h"
#include "kits/parking/ParkingEnvironment.h"
#include "kits/parking/ParkingGameFlow.h"
#include "kits/parking/ParkingHud.h"
#include "kits/parking/ParkingObstacle.h"
#include "kits/parking/ParkingSettings.h"
#include "kits/parking/ParkingSkins.h"
#include "kits/parking/ParkingSpawner.h"
#include "kits/parking/ParkingTouchInput.h"
#include "kits/parking/ParkingTutorial.h"
#include "kits/parking/Tween.h"

namespace game {

using rv::parking::ParkingSettings;
using rv::parking::ParkingTouchInput;
using rv::parking::Tween;

namespace {
constexpr int kTutorialLevel = 0;  // the database index that teaches the swipe
}

// --- Tables -------------------------------------------------------------------------------

int LevelController::BossMoves(int id) {
    switch (id) {
        case 5: return 25;
        case 15: return 30;
        case 25: return 33;
        case 30: return 30;
        default: return 0;
    }
}

int LevelController::Coins(int cars, int currentLevelId) {
    int c = 2 * cars;
    const int p = ((currentLevelId % 2) + 2) % 2;
    if (c < 15) c = 14 + p;
    if (c > 25) c = 24 + p;
    return c;
}

// --- Life ---------------------------------------------------------------------------------

void LevelController::Awake() { instance = this; }

void LevelController::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
    isReplaying = false;
    replayRoutine = {};
}

rv::parking::ParkingSpawner* LevelController::Spawner() {
    LevelController* lc = Get();
    return lc ? lc->spawner.Get() : nullptr;
}

const GameConfigurations& LevelController::Configuration() {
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

// --- Level set-up ----------------------------------------------------------------------------

void LevelController::Init() {
    LevelController* lc = Get();
    if (!lc) return;
    Environment = rv::parking::ParkingSkins::CreateEnvironment(lc->transform());
    lc->pools_.InitPools(lc->carsParent, lc->obstaclesParent);
}

void LevelController::SpawnLevel(bool visible) {
    pools_.ReturnAllObstacles();
    pools_.ReturnAllCars();
    auto* sp = spawner.Get();
    if (!sp) return;
    const Level level = CurrentLevel;
    sp->SpawnObstacles(
        static_cast<int>(level.obstacles.size()),
        [&](int i) -> rv::GameObject* {
            const ObstacleData& o = level.obstacles[static_cast<size_t>(i)];
            const glm::ivec2 size = o.element.fieldElement.size;
            rv::GameObject* g =
                pools_.GetObstacle(rv::parking::ParkingSkins::PoolKey(o.element.shopIndex, size),
                                   rv::parking::ParkingSkins::ObstacleModel(o.element.shopIndex, size));
            if (!g) return nullptr;
            const Placement p = Placement::Of(size, o.position, o.angle, level.size.y);
            g->transform()->SetPosition(p.position);
            g->transform()->SetEulerAngles({0, static_cast<float>(o.angle), 0});
            if (auto* po = g->GetComponent<rv::parking::ParkingObstacle>()) po->footprint = size;
            return g;
        },
        visible);
    SpawnCars(visible);
}

void LevelController::SpawnCars(bool visible) {
    auto* sp = spawner.Get();
    if (!sp) return;
    const Level level = CurrentLevel;
    sp->SpawnCars(
        static_cast<int>(level.movableObjects.size()),
        [&](int i) -> rv::parking::ParkingMovable* {
            const MovableObjectData& d = level.movableObjects[static_cast<size_t>(i)];
            const glm::ivec2 size = d.element.fieldElement.size;
            rv::GameObject* g = pools_.GetCar(rv::parking::ParkingSkins::PoolKey(d.element.shopIndex, size),
                                              rv::parking::ParkingSkins::CarModel(d.element.shopIndex, size));
            auto* m = g ? g->GetComponent<MovableController>() : nullptr;
            if (!m) return nullptr;
            g->SetName("Car" + std::to_string(i));
            m->Init(d, level.size.y);
            return m;
        },
        visible);
}

void LevelController::StartBounceIn() {
    if (auto* sp = spawner.Get()) {
        sp->StartCoroutine(sp->ShowCars());
        sp->StartCoroutine(sp->ShowObstacles());
    }
}

void LevelController::InitLevelWithLogo(const Level& level) {
    CurrentLevel = level;
    if (auto* env = Environment.Get()) env->Init(level.size, true);
    LevelController* lc = Get();
    if (!lc) return;
    lc->pools_.ReturnAllObstacles();
    lc->pools_.ReturnAllCars();
    if (auto* sp = lc->spawner.Get()) {
        sp->SpawnCars(0, [](int) { return nullptr; });
        sp->SpawnObstacles(0, [](int) { return nullptr; });
    }
}

void LevelController::InitLevel(const Level& level) {
    CurrentLevel = level;
    if (auto* env = Environment.Get()) env->Init(level.size, false);
    LevelController* lc = Get();
    if (!lc) return;
    lc->ClearUndo();
    lc->SpawnLevel(true);
    if (auto* t = lc->tutorial.Get(); t && lc->spawner)
        t->Init(rv::parking::ParkingSettings::ActualLevelID() == kTutorialLevel, *lc->spawner);
}

void LevelController::InitLevelWithTransition(const Level& level) {
    ParkingTouchInput::Enabled = false;
    CurrentLevel = level;
    LevelController* lc = Get();
    if (auto* env = Environment.Get()) {
        env->HideWinPanel();
        env->NewLevelTransition(level.size);
    }
    if (!lc) return;
    lc->gameOver_ = false;
    lc->won_ = false;
    lc->ClearUndo();
    lc->SpawnLevel(false);
    lc->StartBounceIn();
    if (auto* h = lc->hud.Get()) h->ShowSkip(true);
    if (auto* cam = lc->parkingCamera.Get()) cam->SetGameAngle(level.size);
    Tween::DelayedCall(
        1.0f,
        [] {
            ParkingTouchInput::Enabled = true;
            LevelController* c = Get();
            if (auto* t = c ? c->tutorial.Get() : nullptr; t && c->spawner)
                t->Init(ParkingSettings::ActualLevelID() == kTutorialLevel, *c->spawner);
        },
        lc->gameObject());
}

void LevelController::LoadObstaclesAndCars() {
    ParkingTouchInput::Enabled = false;
    if (auto* env = Environment.Get()) env->FirstTap();
    LevelController* lc = Get();
    if (!lc) return;
    lc->gameOver_ = false;
    lc->won_ = false;
    lc->ClearUndo();
    lc->SpawnLevel(false);
    lc->StartBounceIn();
    Tween::DelayedCall(
        1.0f,
        [] {
            ParkingTouchInput::Enabled = true;
            LevelController* c = Get();
            if (auto* t = c ? c->tutorial.Get() : nullptr; t && c->spawner)
                t->Init(ParkingSettings::ActualLevelID() == kTutorialLevel, *c->spawner);
        },
        lc->gameObject());
}

void LevelController::ResetEnvironment() {
    LevelController* lc = Get();
    if (!lc) return;
    rv::parking::ParkingEnvironment* old = Environment.Get();
    rv::parking::ParkingEnvironment* fresh = rv::parking::ParkingSkins::CreateEnvironment(lc->transform());
    auto* f = lc->flow.Get();
    if (old && f && (f->StartStage || f->WinStage)) fresh->InitFrom(*old);
    else fresh->Init(CurrentLevel.size, false);
    if (old) rv::GameObject::Destroy(old->gameObject());
    Environment = fresh;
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

// --- Undo ---------------------------------------------------------------------------------

LevelController::LotSnapshot LevelController::Snapshot() const {
    LotSnapshot snap;
    if (auto* h = hud.Get()) snap.movesAmount = h->movesAmount;
    auto* sp = spawner.Get();
    if (!sp) return snap;
    for (int i = 0; i < sp->MovablesCount(); ++i) {
        auto* m = dynamic_cast<MovableController*>(sp->GetCar(i));
        if (!m) continue;
        // The spawner names each car after its index in the level ("Car3").
        const std::string& name = m->gameObject()->name();
        const int index = name.size() > 3 ? std::atoi(name.c_str() + 3) : -1;
        if (index < 0 || index >= static_cast<int>(CurrentLevel.movableObjects.size())) continue;
        snap.cars.push_back({index, m->CreateState()});
    }
    return snap;
}

void LevelController::BeforeSwipe() {
    auto* f = flow.Get();
    if (won_ || gameOver_ || isReplaying || (f && (f->StartStage || f->WinStage))) return;
    pendingUndo_ = Snapshot();
}

bool LevelController::CanUndo() const {
    auto* f = flow.Get();
    return !undo_.empty() && !won_ && !gameOver_ && !isReplaying && !(f && f->WinStage);
}

void LevelController::UndoButton() {
    if (!CanUndo()) return;
    LotSnapshot snap = std::move(undo_.back());
    undo_.pop_back();
    --swipes_;
    ++undoCount_;
    auto* sp = spawner.Get();
    if (sp) {
        // Every car stops where it is (a bump, a tilt or an exit under way included) before
        // the lot is laid out again as the swipe found it.
        for (int i = 0; i < sp->MovablesCount(); ++i)
            if (auto* m = dynamic_cast<MovableController*>(sp->GetCar(i))) m->Disable();
        pools_.ReturnAllCars();
        const Level level = CurrentLevel;
        sp->SpawnCars(static_cast<int>(snap.cars.size()), [&](int i) -> rv::parking::ParkingMovable* {
            const auto& [index, state] = snap.cars[static_cast<size_t>(i)];
            const MovableObjectData& d = level.movableObjects[static_cast<size_t>(index)];
            const glm::ivec2 size = d.element.fieldElement.size;
            rv::GameObject* g = pools_.GetCar(rv::parking::ParkingSkins::PoolKey(d.element.shopIndex, size),
                                              rv::parking::ParkingSkins::CarModel(d.element.shopIndex, size));
            auto* m = g ? g->GetComponent<MovableController>() : nullptr;
            if (!m) return nullptr;
            g->SetName("Car" + std::to_string(index));
            m->Init(d, level.size.y);
            m->Init(state, d);
            return m;
        });
    }
    if (auto* h = hud.Get()) {
        // On a boss level the swipe's move comes back with it.
        if (h->bossLevel) {
            h->movesAmount = snap.movesAmount;
            h->ShowMoves();
        }
        h->ShowUndo(CanUndo());
    }
    ParkingTouchInput::Enabled = true;
    rv::Log::Info("Parking undo: {} swipes taken back in this level", undoCount_);
}

void LevelController::ClearUndo() {
    undo_.clear();
    pendingUndo_.reset();
    swipes_ = 0;
    undoCount_ = 0;
    stars_ = 0;
    skipped_ = false;
    if (auto* h = hud.Get()) h->ShowUndo(false);
}

// --- Stars --------------------------------------------------------------------------------

int LevelController::PlayedLevelNumber() const {
    return mapLevel_ >= 0 ? mapLevel_ + 1 : ParkingSettings::CurrentLevelID() + 1;
}

// --- Level map ----------------------------------------------------------------------------

int LevelController::MapFirstLevel() const {
    const int next = ParkingSettings::CurrentLevelID() + 1;
    return next > kMapTiles ? next - kMapTiles + 1 : 1;
}

void LevelController::ShowLevelMap(bool on) {
    if (auto* p = mapPanel.Get()) p->SetActive(on);
    if (!on) return;
    const int first = MapFirstLevel(), next = ParkingSettings::CurrentLevelID() + 1;
    for (int i = 0; i < static_cast<int>(mapTiles.size()); ++i) {
        const int number = first + i;
        if (auto* g = mapTiles[static_cast<size_t>(i)].root.Get()) g->SetActive(number <= next);
        if (auto* t = mapTiles[static_cast<size_t>(i)].number.Get()) t->SetText(std::to_string(number));
        if (auto* st = mapTiles[static_cast<size_t>(i)].stars.Get())
            st->SetFillAmount(static_cast<float>(ParkingStars::Best(number)) / 5.0f);
    }
}

void LevelController::MapTileButton(int tile) {
    const int number = MapFirstLevel() + tile;
    ShowLevelMap(false);
    if (number <= ParkingSettings::CurrentLevelID()) PlayFromMap(number);
    // The next level's tile just goes back to it.
}

void LevelController::PlayFromMap(int number) {
    if (number < 1 || number > ParkingSettings::CurrentLevelID() || isReplaying) return;
    mapLevel_ = number - 1;
    const Level* level = LevelAt(mapLevel_);
    if (!level) {
        mapLevel_ = -1;
        return;
    }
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
    if (!skipped_) {
        int fewest = fewest_;
        if (fewest < 0) {
            const SolveResult r = LevelSolver::Solve(CurrentLevel, 200'000);
            // Unanswered, the stars go by the one bound every lot has: each car leaves once.
            fewest = r.solved ? r.moves : static_cast<int>(CurrentLevel.movableObjects.size());
        }
        stars_ = ParkingStars::For(swipes_, fewest);
        ParkingStars::Keep(PlayedLevelNumber(), stars_);
    }
    if (auto* h = hud.Get()) h->SetWinStars(stars_);
}

void LevelController::MoveStep() {
    auto* h = hud.Get();
    if (!h || !h->bossLevel) return;
    h->movesAmount -= 1;
    h->ShowMoves();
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
    return env ? env->GetFinishPosition(road) : glm::vec3(0);
}

bool LevelController::IsOtherFinishingMovableClose(const MovableController* current) {
    auto* sp = Spawner();
    if (!sp || !current) return false;
    const glm::vec3 f = GetFinishPosition(current->Road());
    for (int i = 0; i < sp->MovablesCount(); ++i) {
        auto* car = dynamic_cast<MovableController*>(sp->GetCar(i));
        if (!car || car == current || !car->IsFinishing() || car->IsWaitingForOtherCarToPass() ||
            car->Road() != current->Road())
            continue;
        const float curToF = glm::length(current->Position() - f), carToF = glm::length(car->Position() - f);
        if (curToF > carToF + static_cast<float>(car->FootprintLength())) continue;  // well ahead of us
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
