/*
 * Turns a menu component's calls into events raised by name and passes button presses back to it
 * through OnButtonClick. Presses arrive only between OnEnable and OnDisable, while requests can be
 * raised at any time. Video and advert requests carry the object's name, or an empty string
 * without an object.
 */
#include "game/core/events/Nox.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/core/events/NoxButton.h"
#include "game/core/events/NoxEvents.h"

namespace game {

void Nox::OnEnable() {
    // Subscribing with this as the owner lets OnDisable remove the handler, which holds a raw
    // pointer to this component. The virtual call reaches the derived menu's override.
    NoxButton::ButtonDown.Subscribe(this, [this](const std::string& sender) { OnButtonClick(sender); });
}

void Nox::OnDisable() { NoxButton::ButtonDown.Unsubscribe(this); }

void Nox::OnButtonClick(const std::string&) {}

void Nox::PlayerSingleShotSound(const std::string& name) { NoxEvents::PlaySingleShotSound.Raise(name); }
void Nox::PlayLoopSpound(const std::string& name) { NoxEvents::PlayLoopSound.Raise(name); }
void Nox::StopLoopSpound(const std::string& name) { NoxEvents::StopLoopSound.Raise(name); }

bool Nox::IsVideoAdAvailable() {
    // Without a listener the last answer stands.
    if (NoxEvents::CheckIfVideoAvailable.HasListeners()) {
        // Cleared first, so listeners that stay silent mean no video; one must set the flag before
        // Raise returns to be counted.
        isVideoADDAvailable = false;
        NoxEvents::CheckIfVideoAvailable.Raise(gameObject() ? gameObject()->name() : std::string());
    }
    return isVideoADDAvailable;
}

void Nox::ShowVideoReWard() {
    NoxEvents::showVideo.Raise(gameObject() ? gameObject()->name() : std::string());
}
void Nox::showADD() { NoxEvents::showAdd.Raise(gameObject() ? gameObject()->name() : std::string()); }

void Nox::LoadScene(const std::string& name) { rv::SceneManager::LoadScene(name); }
void Nox::LoadScene(int buildIndex) { rv::SceneManager::LoadScene(buildIndex); }

const rv::MethodTable& Nox::Methods() const {
    static const rv::MethodTable table(Behaviour::Methods(),
                                       {RV_METHOD(Nox, ShowVideoReWard), RV_METHOD(Nox, showADD)});
    return table;
}

}  // namespace game
