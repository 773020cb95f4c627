// What the two traffic pools share: a fixed set of cars made once when the pool is started
// and recycled ahead of the player forever. Every frame each car the player has passed by
// 15 units is realigned to a random lane 150..299 units ahead, and hidden there when it
// would clip another car. HWY_Pool and HWY_TrafficPooling differ in the switches below.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/traffic/TrafficCars.h"

namespace game {

class HWY_PlayerHandler;
class TrafficCarBase;

class TrafficPoolBase : public rv::Behaviour {
public:
    rv::Handle<rv::GameObject> playerVehicle;              // the player car; null until started
    std::vector<rv::Handle<rv::GameObject>> lines;         // lane markers (world x used)
    std::vector<TrafficCars> trafficCars;                  // templates
    std::vector<rv::Handle<TrafficCarBase>> _trafficCars;  // the pool, in creation order

    // Starts the pool for that player: stores its car and creates the traffic (once).
    void GameplayHandler_OnPlayerSpawned(HWY_PlayerHandler* handler);
    // The same for a bare transform's object (tests, tools).
    void StartFor(rv::GameObject* player);
    bool started() const { return static_cast<bool>(playerVehicle); }

    void Update() override;
    void OnDisable() override;
    void Describe(nlohmann::json& out) const override;

protected:
    virtual bool NeedsRecycle(float playerZ, float carZ) const = 0;
    virtual float RealignHeight(const TrafficCarBase& car) const = 0;
    virtual bool ResetsRotation() const = 0;
    virtual const char* RealignMessage() const = 0;
    virtual TrafficCarBase* ControllerOf(rv::GameObject* car) const = 0;

private:
    void CreateTraffic();
    void Realign(TrafficCarBase& car);
    bool Clips(const TrafficCarBase& car) const;
    bool created_ = false;
};

}  // namespace game
