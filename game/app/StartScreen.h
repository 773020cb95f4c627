// The start screen: loads the scene `levelName` (the main menu) with a progress bar from
// 0 to 100 and the percentage as text, updated every frame until the load is done.
#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class StartScreen : public rv::Behaviour {
public:
    // The main menu opens its promotion pop-up only while set; nothing clears it.
    inline static bool PromoadsShow = true;

    std::string levelName = "Garage";           // the scene to load; the start scene names the menu
    rv::Handle<rv::ui::Slider> LoadingBar;      // 0..100
    rv::Handle<rv::ui::Text> LoadingPerctange;  // "57%"

    rv::Routine LoadYourAsyncScene();

    void Start() override;
    const char* TypeName() const override { return "StartScreen"; }
};

}  // namespace game
