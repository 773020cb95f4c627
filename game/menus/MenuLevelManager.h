// On each loading overlay of the menu: when the overlay comes up it picks the driving scene
// chosen in the menus, loads it in the background held at 90 %, fills the overlay's bar over
// `fillSeconds`, and when the bar is full lets the scene start (loadLevelFromMenu).
#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"

namespace rv::ui {
class Image;
class Slider;
class Text;
}  // namespace rv::ui

namespace game {

class MenuLevelManager : public rv::Behaviour {
public:
    std::shared_ptr<rv::AsyncOperation> async;
    rv::Handle<rv::ui::Slider> NonVRLoadingBar;       // 0..1
    rv::Handle<rv::ui::Text> NonVRLoadingPercentage;  // "42%"
    rv::Handle<rv::ui::Image> barFill;                // the bar's picture, filled as the value
    // s for the overlay's bar to fill: long enough to read as a bar, short enough that a run
    // is driving within a second of pressing play (the scene itself loads in ~0.2 s).
    float fillSeconds = 0.45f;

    // "ZombieMode", "ParkingJamMode" or "Level" + (CurrentLocation + 1).
    static std::string SceneToLoad();
    void loadLevelFromMenu();

    void OnEnable() override;
    void Update() override;
    const char* TypeName() const override { return "MenuLevelManager"; }

private:
    float shown_ = 0;  // s the overlay has been up
    bool released_ = false;
};

}  // namespace game
