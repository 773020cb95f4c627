/*
 * Turns presses of one button into actions on many. A press or Submit raises the static ButtonDown
 * event with the pressed button's name; each enabled NoxButton is subscribed to it, tests that
 * name with Answers, and runs its action at once or through the DelayedAction coroutine. The
 * pressed button therefore reaches its own action through the same event as the others. Releases
 * raise ButtonUp, which starts no action here.
 */
#include "game/core/events/NoxButton.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "game/core/GamePrefs.h"
#include "game/core/events/NoxEvents.h"
#include "game/core/events/SingleShotSounds.h"

namespace game {

namespace {
// Both parameters are values because the coroutine frame outlives the call that started it. The
// button pointer is used after the wait, so the button must still exist then.
rv::Routine DelayedAction(NoxButton* button, float seconds) {
    // Real time: a resume button must work while the game is paused at time scale 0.
    co_await rv::WaitForSecondsRealtime{seconds};
    // The type and its operands are read now, so changes made during the wait take effect.
    button->RunAction();
}
}  // namespace

// The direction matters: "Btn" answers "Btn_Option", but "Btn_Option" does not answer "Btn". An
// empty own name matches every sender.
bool NoxButton::Answers(const std::string& sender, const std::string& own) {
    return sender.find(own) != std::string::npos;
}

void NoxButton::OnEnable() {
    Button::OnEnable();
    // The handler captures this, so OnDisable has to remove it under the same key; a disabled
    // button then ignores other buttons' presses too.
    ButtonDown.Subscribe(this, [this](const std::string& sender) { OnAnyButtonDown(sender); });
}

void NoxButton::OnDisable() {
    ButtonDown.Unsubscribe(this);
    Button::OnDisable();
}

void NoxButton::OnUiPointerDown(const rv::ui::PointerEventData& e) {
    if (!IsInteractable()) return;
    // Read before the base call, which handles the press and may change the answer.
    const bool first = !isPressed();
    Button::OnUiPointerDown(e);
    // One announcement per press, however many fingers join in.
    if (first) ButtonDown.Raise(name());
}

void NoxButton::OnUiPointerUp(const rv::ui::PointerEventData& e) {
    if (!isPressed()) return;
    // A count of 1 before the base call means the last finger is lifting: with two fingers down,
    // only the second release is announced. Interactability is not tested, so a button switched
    // off while held still announces its release.
    if (pressCount() == 1) ButtonUp.Raise(name());
    Button::OnUiPointerUp(e);
}

void NoxButton::Submit() {
    if (IsInteractable()) ButtonDown.Raise(name());
}

void NoxButton::OnAnyButtonDown(const std::string& sender) {
    if (!Answers(sender, name())) return;
    // A delay of zero or less runs the action inside the event call.
    if (DelayInAction > 0) StartCoroutine(DelayedAction(this, DelayInAction));
    else RunAction();
}

void NoxButton::RunAction() {
    NoxEvents::PlaySingleShotSound.Raise(SingleShotSounds::Click);
    using T = ButtonType;
    switch (SelectedButtonType) {
        case T::EventGenerator: break;
        case T::TargetActiveDeactiveParent:
            if (auto* g = ObjectToActivate.Get()) g->SetActive(true);
            // Hiding comes second, so an object set in both handles ends up inactive.
            if (auto* g = ObjectToDeActivate.Get()) g->SetActive(false);
            break;
        case T::TargetActiveOnly:
            if (auto* g = ObjectToActivate.Get()) g->SetActive(true);
            break;
        case T::ScriptActive:
            if (auto* b = behaviour.Get()) b->SetEnabled(true);
            break;
        case T::ScriptDisable:
            if (auto* b = behaviour.Get()) b->SetEnabled(false);
            break;
        case T::SetPlayerPrefence: GamePrefs::SetString(stringValue.c_str(), levelToLoad); break;
        case T::SetPlayerPrefenceInt: {
            int v = 0;
            const char* end = levelToLoad.data() + levelToLoad.size();
            // "12" and "-5" are stored. "12a" stops before the end, "+5" is refused because
            // from_chars takes no plus sign, and "99999999999" is out of range for a 32-bit int.
            auto r = std::from_chars(levelToLoad.data(), end, v);
            // A value that is not a whole number stores nothing rather than a made-up 0.
            if (levelToLoad.empty() || r.ec != std::errc() || r.ptr != end)
                rv::Log::Error("NoxButton '{}': '{}' is not a whole number; '{}' left as it was", name(),
                               levelToLoad, stringValue);
            else GamePrefs::SetInt(stringValue.c_str(), v);
            break;
        }
        case T::OpenUrl: rv::Application::OpenURL(developerPageUrl); break;
        case T::ApplicationQuit: rv::Application::Quit(); break;
        case T::LoadNextLevel:
            rv::SceneManager::LoadSceneAsync(rv::SceneManager::GetActiveScene().buildIndex + 1);
            break;
        case T::LoadLevel: rv::SceneManager::LoadSceneAsync(levelToLoad); break;
        case T::LoadedLevel: rv::SceneManager::ReloadActiveScene(); break;
        case T::GamePaused:
            NoxEvents::MuteSound.Raise("");
            rv::Time::SetTimeScale(0);
            break;
        case T::Gameresumed:
            NoxEvents::playSound.Raise("");
            // Sets normal speed, whatever the scale was before the pause.
            rv::Time::SetTimeScale(1);
            break;
        case T::FbLike: rv::Application::OpenURL(socialPageUrl); break;
        case T::StopMusic: NoxEvents::MuteSound.Raise(""); break;
        case T::StartMusic: NoxEvents::playSound.Raise(""); break;
        case T::PramoteGame: rv::Application::OpenURL(promotedGameUrl); break;
        case T::OpenReview:
            rv::Application::OpenURL("market://details?id=" + rv::Application::identifier());
            break;
        case T::NoxActionScriptCall: NoxEvents::NoxActionCall.Raise(actionId); break;
        case T::NoxTweenScriptCall: NoxEvents::NoxTweenCall.Raise(actionId); break;
    }
}

const rv::MethodTable& NoxButton::Methods() const {
    static const rv::MethodTable table(Button::Methods(),
                                       {RV_METHOD(NoxButton, Submit), RV_METHOD(NoxButton, RunAction)});
    return table;
}

}  // namespace game
