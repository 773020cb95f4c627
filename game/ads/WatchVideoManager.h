// The free-coins buttons of the menu scene (coin store and main menu): the watch button
// while a video can be watched, the no-video button when none is ready, and the delay
// button with the cool-down's countdown ("01:59") while it runs.
#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace rv::ui {
class Text;
}

namespace game {

class WatchVideoManager : public rv::Behaviour {
public:
    rv::Handle<rv::GameObject> Btn_Store_VideoAvailable, Btn_Store_NoAvailable, Btn_Store_VideoDelay;
    rv::Handle<rv::GameObject> Btn_Menu_VideoAvialable, Btn_Menu_NoAvaialable, Btn_Menu_VideoDelay;
    rv::Handle<rv::ui::Text> countdown, countdownmenu;

    void UpdateButtonStatuts(const std::string& sender);
    void WatchVideoAds();
    void RateUsGo();
    void SetRewardBtn();
    // "0" + minutes + ":" + seconds, seconds zero-filled: 125.4 -> "02:05", 9.2 -> "00:09".
    static std::string CountdownText(float seconds);

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    const rv::MethodTable& Methods() const override;
    const char* TypeName() const override { return "WatchVideoManager"; }

private:
    rv::Routine ShowTimerValue();
};

}  // namespace game
