// The garage's show room: the car on display stands lit on a slowly turning platform, seen by
// its own camera, while the garage panel is up (the menu's flat backdrop steps aside so the
// 3D view shows behind the panel). The arrows browse the cars; the shown car's card
// ("CarCard" + index) is the one the player presses.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/core/events/Nox.h"

namespace rv {
class GameObject;
}

namespace game {

class GarageTurntable : public Nox {
public:
    rv::Handle<rv::GameObject> stage;                  // camera, light, platform and the cars
    std::vector<rv::Handle<rv::GameObject>> cars;      // one model per car, index = car index
    std::vector<rv::Handle<rv::GameObject>> cards;     // "CarCard" + index, one shown at a time
    std::vector<rv::Handle<rv::GameObject>> backdrop;  // the menu's flat backdrop, hidden here
    rv::Handle<rv::GameObject> turntable;              // the platform the shown car turns on
    float degreesPerSecond = 30.0f;
    int shown = 0;               // the car on display
    std::vector<int> rimsShown;  // the rim on each car's wheels, index = car index

    // Builds the stage (inactive) under no parent: the garage's own camera, a key light, the
    // platform and the five car models.
    static rv::GameObject* BuildStage(GarageTurntable& t, int carCount);

    void Show(int index);
    // Car `index` on the platform in `paint` (0xRRGGBB): a paint tried on, or the chosen one.
    void Repaint(int index, uint32_t paint);
    // Car `index`'s four wheels on rim `rim` (0 the stock one): a rim tried on, or the chosen one.
    void Rerim(int index, int rim);
    int RimShown(int index) const;  // the rim on car `index`'s wheels now
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnButtonClick(const std::string& sender) override;
    const char* TypeName() const override { return "GarageTurntable"; }
};

}  // namespace game
