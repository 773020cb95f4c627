// The location selection: each location owned or bought once with coins. Pressing a location
// ("LocationCard" + index) stores it and starts loading the run ("Level" + (index + 1)); a
// location not owned yet is bought when the balance reaches its price (the loading starts
// 0.3 s later), or the coin store opens (its back step returns here). LoadingGame is also how
// the play set-up starts the run.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/core/events/Nox.h"

namespace rv {
class GameObject;
}

namespace game {

// One location of the list.
struct Location {
    std::string LocationName;
    int Price = 0;                          // coins
    rv::Handle<rv::GameObject> LockImage;   // shown while the location is not owned
    rv::Handle<rv::GameObject> PriceValue;  // price row, shown while not owned
};

class LevelSelection : public Nox {
public:
    inline static rv::Handle<LevelSelection> Static;
    inline static int currentID = 0;  // the location pressed last (kept across visits)

    std::vector<Location> LocationTypes;  // index = "Location" + i and "CurrentLocation"
    float goOnDelay = 0.3f;               // s from a purchase to the loading overlay
    // Where the location's press goes on to: the play set-up panel (phone or VR) when set,
    // else straight to the loading overlay.
    rv::Handle<rv::GameObject> playSetup;

    static std::string KeyOf(int index) { return "Location" + std::to_string(index); }

    void UpdateLocationStatuts();
    void SelectLocation(int id);
    void BuyCurrentLocation();
    void LoadingGame();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnButtonClick(const std::string& sender) override;
    const char* TypeName() const override { return "LevelSelection"; }

private:
    void GoOn();
    float goOnIn_ = -1;  // s until the delayed go-on; < 0 none pending
};

}  // namespace game
