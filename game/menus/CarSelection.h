// The garage: each car owned or bought once with coins. Pressing a car ("CarCard" + index)
// takes it for the next run and goes on to the locations; a car not owned yet is bought when
// the balance reaches its price, or the coin store opens (its back step returns here). One
// car is taken per visit: further presses wait until the garage is shown again.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/core/events/Nox.h"

namespace rv {
class GameObject;
}

namespace game {

// One car of the garage.
struct players {
    std::string Name;
    int Price = 0;                         // coins
    int Coinx = 0;                         // not read
    rv::Handle<rv::GameObject> LockImage;  // shown while the car is not owned
    rv::Handle<rv::GameObject> BuyButton;  // shown while the car is not owned (the price row)
};

class CarSelection : public Nox {
public:
    inline static rv::Handle<CarSelection> Static;

    std::vector<players> AllPlayers;  // index = "Car" + i and "CurrentCar"
    int currentID = 0;                // the car pressed last
    bool isCarSelected = false;       // a press is being handled: later presses wait
    float goOnDelay = 0.3f;           // s from a purchase to the location selection

    static std::string KeyOf(int index) { return "Car" + std::to_string(index); }

    void UpdateCarStatuts();
    void SelectCar(int id);
    void BuyCurrentCar();
    void OpenLocationSeletionPanel();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnButtonClick(const std::string& sender) override;
    const char* TypeName() const override { return "CarSelection"; }

private:
    float goOnIn_ = -1;  // s until the delayed go-on; < 0 none pending
};

}  // namespace game
