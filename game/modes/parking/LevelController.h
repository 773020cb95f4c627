// The parking puzzle's level flow: starting a level (with the logo, directly or with a
// transition), the first tap, the move budget of boss levels, winning (coins, win panel,
// next level), game over, replay and skip, and the advert check after every level end.
// The operations are static, as the lot's services and the cars call them; the component
// on the "LevelController" object holds the scene's services and runs the timed parts.
#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/modes/parking/Level.h"
#include "game/modes/parking/LevelDatabase.h"
#include "game/modes/parking/LevelGenerator.h"
#include "game/modes/parking/State.h"
#include "kits/parking/ParkingPools.h"

namespace rv::parking {
class ParkingCamera;
class ParkingEnvironment;
class ParkingGameFlow;
class ParkingHud;
class ParkingMovable;
class ParkingSpawner;
class ParkingTutorial;
}  // namespace rv::parking

namespace rv::ui {
class Image;
class Text;
}  // namespace rv::ui

namespace game {

class MovableController;

class LevelController : public rv::Behaviour {
public:
    // --- Static state --------------------------------------------------------------------
    inline static rv::Handle<LevelController> instance;
    inline static rv::Handle<rv::parking::ParkingEnvironment> Environment;
    inline static Level CurrentLevel;
    inline static bool isReplaying = false;
    inline static rv::RoutineId replayRoutine{};
    // Boss levels and their move budgets, by database index.
    static int BossMoves(int actualLevelId);  // 0: not a boss level

    // --- Scene references ----------------------------------------------------------------
    rv::Handle<rv::parking::ParkingSpawner> spawner;
    rv::Handle<rv::parking::ParkingHud> hud;
    rv::Handle<rv::parking::ParkingCamera> parkingCamera;
    rv::Handle<rv::parking::ParkingTutorial> tutorial;
    rv::Handle<rv::parking::ParkingGameFlow> flow;
    rv::Handle<rv::GameObject> startButton;  // "Btn_Start": shown while a level waits for its first tap
    rv::Transform* carsParent = nullptr;
    rv::Transform* obstaclesParent = nullptr;
    const LevelDatabase* database = nullptr;  // null: the game's database

    // --- Operations ----------------------------------------------------------------------
    static void Init();
    static void InitLevelWithLogo(const Level& level);
    static void InitLevel(const Level& level);
    static void InitLevelWithTransition(const Level& level);
    static void LoadObstaclesAndCars();
    static void MovableFinished(MovableController* car);
    static void FinishLevel();
    static void FinishLevelGameOver();
    static void ReplayLevel();
    static void ResetEnvironment();
    static glm::vec3 GetFinishPosition(const rv::Transform* road);
    static bool IsOtherFinishingMovableClose(const MovableController* current);
    // The wait test's distance for two footprint lengths: half their sum (whole cells) + 10.
    static int WaitDistance(int lengthA, int lengthB) { return (lengthA + lengthB) / 2 + 10; }
    // Coins a level with `cars` cars pays at player level `currentLevelId`.
    static int Coins(int cars, int currentLevelId);

    // The flow's callers: taps on the lot, swipes, the HUD's buttons.
    void OnLotTap();
    void OnSwipe(rv::parking::ParkingMovable* car);
    // Undo: every swipe of the level can be taken back, latest first, while the level is
    // being played (not after a win or a game over; REPLAY is for those).
    void BeforeSwipe();
    void UndoButton();
    bool CanUndo() const;
    // The level map: the cleared levels and the next with their stars, the latest kMapTiles.
    static constexpr int kMapTiles = 15;
    struct MapTile {
        rv::Handle<rv::GameObject> root;
        rv::Handle<rv::ui::Text> number;
        rv::Handle<rv::ui::Image> stars;
    };
    std::vector<MapTile> mapTiles;
    rv::Handle<rv::GameObject> mapPanel;
    bool mapAtStart = false;  // the level map opens as the scene starts (the menu's LEVELS button)
    void ShowLevelMap(bool on);
    void MapTileButton(int tile);
    int MapFirstLevel() const;  // 1-based level number on the first tile
    // Plays cleared level `number` (1-based) again; the win tap then goes back to the level
    // reached, paying nothing (the level paid when it was first cleared).
    void PlayFromMap(int number);
    int mapLevel() const { return mapLevel_; }  // index played from the map, -1 when none
    void StartButton();                         // the HUD's start operation
    void ReplayButton();
    void SkipButton();
    void BossLevelCheck();
    void HintCheck();
    // Pays `coins` for the level just won and steps to the next, in one store transaction.
    void NextLevel(bool withTransition, int coins = 0);
    void MoveStep();
    static void AdvertCheck();

    static LevelController* Get() { return instance.Get(); }
    static rv::parking::ParkingSpawner* Spawner();
    static const GameConfigurations& Configuration();
    const LevelDatabase& Database() const { return database ? *database : LevelDatabase::Get(); }
    bool gameOver() const { return gameOver_; }
    int pendingCoins() const { return pendingCoins_; }
    int swipes() const { return swipes_; }                // swipes of this level, less those undone
    int undoCount() const { return undoCount_; }          // undos in this level
    bool generated() const { return generatedPlaying_; }  // the level comes from the generator
    const GeneratedLevel& generatedLevel() const { return generated_; }
    int stars() const { return stars_; }  // stars of this level's win (0 before it, or skipped)
    // The 1-based number of the level being played (its stars are kept under it).
    int PlayedLevelNumber() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    const rv::MethodTable& Methods() const override;
    const char* TypeName() const override { return "LevelController"; }

private:
    void SpawnLevel(bool visible);
    void SpawnCars(bool visible);
    void StartBounceIn();
    void TouchBackAfterBounceIn();  // touch on again (and the tutorial) 1 s after the bounce-in
    rv::Routine ReplayRoutine();
    rv::Routine GameOverDelayRoutine();
    void ShowEndDialog(bool on);
    const Level* LevelAt(int index);

    // The lot as a swipe found it: each car on it (by its index in the level) and the moves
    // left of a boss level.
    struct LotSnapshot {
        std::vector<std::pair<int, game::State>> cars;
        int movesAmount = 0;
    };
    LotSnapshot Snapshot() const;
    void ClearUndo();
    // The stars of a win by swipes, kept when they beat the level's best and shown on the win panel.
    void AwardStars();
    void ReturnFromMap();

    rv::parking::ParkingPools pools_;
    bool gameOver_ = false;
    rv::RoutineId gameOverDelay_{};  // the wait before the end dialog, stopped by a replay
    int pendingCoins_ = 0;           // what the win panel shows, added on the win-screen tap
    bool won_ = false;
    std::vector<LotSnapshot> undo_;           // one per swipe that can be taken back
    std::optional<LotSnapshot> pendingUndo_;  // taken before a swipe, kept once the car moves
    int swipes_ = 0, undoCount_ = 0;
    int stars_ = 0;
    bool skipped_ = false;           // the level was won by the skip button: no stars
    int mapLevel_ = -1;              // the cleared level index played again from the map, -1 when none
    int fewest_ = -1;                // the solver's fewest swipes for the level, when known before the win
    GeneratedLevel generated_;       // the last level the generator made
    bool generatedPlaying_ = false;  // `generated_` is the level being played
};

}  // namespace game
