// The menus' button: every press is announced on ButtonDown with the button object's name,
// and every NoxButton whose own name is contained in a pressed name runs its action (after
// DelayInAction seconds): the "Click" sound, then what SelectedButtonType says.
// Containment is deliberate: a button named "Btn" also answers presses of "Btn_Option".
#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace game {

class NoxButton : public rv::ui::Button {
public:
    enum class ButtonType {
        EventGenerator = 0,              // the press event is the effect
        TargetActiveDeactiveParent = 1,  // show ObjectToActivate, hide ObjectToDeActivate
        TargetActiveOnly = 2,            // show ObjectToActivate
        ScriptActive = 3,                // enable behaviour
        ScriptDisable = 4,               // disable behaviour
        SetPlayerPrefence = 5,           // store the string levelToLoad under stringValue
        SetPlayerPrefenceInt = 6,        // store levelToLoad as an integer under stringValue
        OpenUrl = 7,                     // the studio's developer page
        ApplicationQuit = 8,
        LoadNextLevel = 9,         // next build index, in the background
        LoadLevel = 10,            // the scene levelToLoad, in the background
        LoadedLevel = 11,          // reload the active scene
        GamePaused = 12,           // MuteSound, time scale 0
        Gameresumed = 13,          // playSound, time scale 1
        FbLike = 14,               // the studio's social page
        StopMusic = 15,            // MuteSound
        StartMusic = 16,           // playSound
        PramoteGame = 17,          // another of the studio's games
        OpenReview = 18,           // this app's store page
        NoxActionScriptCall = 19,  // NoxActionCall with actionId
        NoxTweenScriptCall = 20,   // NoxTweenCall with actionId
    };
    static constexpr int kButtonTypeCount = 21;

    // Sender: the pressed (or released) button's object name.
    inline static rv::Event<const std::string&> ButtonDown;
    inline static rv::Event<const std::string&> ButtonUp;

    // Pages opened by types 7, 14 and 17 (the studio's choice).
    inline static std::string developerPageUrl = "market://search?q=pub:Roadvane";
    inline static std::string socialPageUrl = "https://www.facebook.com/roadvane";
    inline static std::string promotedGameUrl = "market://details?id=com.roadvane.parking";

    ButtonType SelectedButtonType = ButtonType::EventGenerator;
    rv::Handle<rv::GameObject> ObjectToActivate;
    rv::Handle<rv::GameObject> ObjectToDeActivate;
    rv::Handle<rv::Behaviour> behaviour;
    std::string stringValue;  // a settings key (types 5, 6)
    float DelayInAction = 0;  // seconds of real time between the press and the action
    std::string levelToLoad;  // a scene name (10) or the value to store (5, 6)
    std::string actionId;     // types 19, 20

    // A submit from keyboard or pad navigation: the same path as a press.
    void Submit();
    // The action for SelectedButtonType, now (the delay is the caller's).
    void RunAction();
    // Whether a press of `sender` concerns a button named `own` (containment).
    static bool Answers(const std::string& sender, const std::string& own);

    void OnEnable() override;
    void OnDisable() override;
    void OnUiPointerDown(const rv::ui::PointerEventData& e) override;
    void OnUiPointerUp(const rv::ui::PointerEventData& e) override;
    const rv::MethodTable& Methods() const override;
    const char* TypeName() const override { return "NoxButton"; }

private:
    void OnAnyButtonDown(const std::string& sender);
};

}  // namespace game
