// Sets up a traffic run when a driving scene starts: enables the traffic pool of the chosen
// mode, spawns the chosen player car, wires the camera, starts the weather and announces the
// spawned player. Its `gameStarted` flag gates near-miss scoring, traffic collisions and the
// highway driving aids. One handler in every traffic, zombie and shield scene, on an object
// named "HWY_GameplayHandler" that also carries the rain loop's audio source.
#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"

namespace rv {
class AudioSource;
namespace vehicle {
class ChaseCamera;
}
}  // namespace rv
namespace game {

class HWY_PlayerHandler;

enum class GameType { freeRoamMode = 0, highwayMode = 1, arenaMode = 2 };
enum class GameOverState { OutOfBattery = 0, GameOver = 1, Win = 2 };

class HWY_GameplayHandler
    : public rv::Behaviour,
      public rv::SceneSingleton<HWY_GameplayHandler, rv::SingletonLookup::ActiveObjects> {
public:
    // Instance(): the first active one, found by type and kept (rv::SceneSingleton).
    // Back to the values of a fresh process (tests): counter 0, no rain, no listeners.
    static void ResetStatics();

    // --- Fields ----------------------------------------------------------------------------
    rv::Handle<HWY_PlayerHandler> playerHandler;  // the spawned car's handler; set at spawn
    rv::Handle<rv::GameObject> newPlayerVehicle;  // the spawned car; set at spawn
    int playerCarIndex = -1;                      // which garage car was spawned; -1 before
    GameType _gameType = GameType::highwayMode;
    rv::Handle<rv::GameObject> spawnPoint;               // the car reset's place (HWY_MenuHandlerGameplay)
    rv::Handle<rv::vehicle::ChaseCamera> vehicleCamera;  // found when created if unset
    rv::Handle<rv::GameObject> OneWayTrafficPool, TwoWayTrafficPool;  // inactive until the start
    bool gameStarted = false;  // from spawn in a highway-type scene until GameOver
    GameOverState gameOverState = GameOverState::GameOver;
    std::vector<rv::Prefab> playerCarsObj;        // player car templates by "CurrentCar"
    rv::Prefab snowGo, rainGo;                    // weather templates
    rv::Handle<rv::GameObject> RainClone;         // this run's rain
    rv::Handle<rv::AudioSource> rainAudioSource;  // the rain loop on the handler's object

    // --- Statics -----------------------------------------------------------------------------
    inline static int counter = 0;  // weather alternation; survives scene loads
    inline static bool isRaining = false;
    inline static rv::Event<HWY_PlayerHandler*> OnPlayerSpawned;  // the spawned car's handler
    inline static rv::Event<> OnPlayerDied;

    // --- Operations (all reachable by name) ------------------------------------------------
    void SpawnPlayer(int carIndex);
    void particleSystemManage();
    void enableControllerFun();
    void GameOver(int state);  // a GameOverState value
    void DelayedGameOver(int state);
    void ContinueToGame();
    // The rain loop follows the sound switch while it rains (pause panel's sound button).
    void SetRainLoop(bool on);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    const rv::MethodTable& Methods() const override;
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "HWY_GameplayHandler"; }
};

}  // namespace game
