// The base behaviour of the menu components: while enabled it hears every button press
// (OnButtonClick gets the pressed button's object name), and it offers the hub's sound,
// advert and scene-loading requests as plain calls.
#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace game {

class Nox : public rv::Behaviour {
public:
    // Set by an advert listener answering CheckIfVideoAvailable.
    inline static bool isVideoADDAvailable = false;
    // Read and cleared by the tap-to-start overlay; nothing sets it today.
    inline static bool GameRestart = false;

    // A derived menu that overrides these calls them, or it stops hearing presses.
    void OnEnable() override;
    void OnDisable() override;

    // Every press of a NoxButton while this component is enabled; `sender` is the
    // button's object name. Derived menus compare it with their button names.
    virtual void OnButtonClick(const std::string& sender);

    void PlayerSingleShotSound(const std::string& name);
    void PlayLoopSpound(const std::string& name);
    void StopLoopSpound(const std::string& name);
    // Asks the advert listeners, if any, whether a video can be shown.
    bool IsVideoAdAvailable();
    void ShowVideoReWard();
    void showADD();
    void LoadScene(const std::string& name);
    void LoadScene(int buildIndex);

    const rv::MethodTable& Methods() const override;
    const char* TypeName() const override { return "Nox"; }
};

}  // namespace game
