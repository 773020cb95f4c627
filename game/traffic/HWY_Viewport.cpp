// The near-miss flash. Lookups of the camera, player and canvas are made on the first flash
// so the component works whatever order the scene's objects wake in. The camera is the one
// the player looks through now: the chase camera (tagged "MainCamera") is switched off in
// the cockpit view, so a camera that is no longer active is looked up again.
#include "game/traffic/HWY_Viewport.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/traffic/HWY_MenuHandlerGameplay.h"
#include "game/traffic/HWY_PlayerHandler.h"
#include "kits/localization/Localization.h"

namespace game {

void HWY_Viewport::OnDestroy() { Unregister(this); }

void HWY_Viewport::Start() {
    if (!text) text = gameObject()->GetComponentInChildren<rv::ui::Text>(true);
    if (!anim) anim = gameObject()->GetComponentInChildren<rv::Animation>(true);
}

void HWY_Viewport::ShowPoints(int points) {
    rv::ui::Text* t = text.Get();
    if (!t) return;
    if (!mainCamera || !mainCamera->activeInHierarchy()) {
        rv::Camera* view = rv::Camera::main();  // the active "MainCamera", else the first active camera
        mainCamera = view ? view->gameObject() : nullptr;
    }
    if (!player)
        if (HWY_PlayerHandler* h = HWY_PlayerHandler::Instance()) player = h->gameObject();
    if (!wsRT)
        if (HWY_MenuHandlerGameplay* m = HWY_MenuHandlerGameplay::Instance())
            if (rv::GameObject* c = m->gameplayCanvas.Get()) wsRT = c->GetComponent<rv::ui::RectTransform>();
    if (!mainCamera || !player || !wsRT) return;
    t->SetText("+" + std::to_string(points));
    if (rv::Animation* a = anim.Get()) {
        if (a->isPlaying()) a->Stop();
        a->Play();
    }
}

void HWY_Viewport::ShowCue(const std::string& key) {
    rv::ui::Text* t = cueText.Get();
    if (!t) return;
    t->SetText(rv::loc::Localization::Get(key));
    t->gameObject()->SetActive(true);
    cueSeconds = kCueSeconds;
}

void HWY_Viewport::Cue(const std::string& key) {
    if (HWY_Viewport* v = Instance()) v->ShowCue(key);
}

// Real time: a crash stops the game's clock while its caption is still up.
void HWY_Viewport::Update() {
    if (cueSeconds <= 0) return;
    cueSeconds -= rv::Time::UnscaledDeltaTime();
    if (cueSeconds <= 0)
        if (rv::ui::Text* t = cueText.Get()) t->gameObject()->SetActive(false);
}

void HWY_Viewport::DisableScoreFlashText() {
    if (rv::ui::Text* t = text.Get()) t->SetText(" ");
    if (rv::Animation* a = anim.Get(); a && a->isPlaying()) a->Stop();
}

const rv::MethodTable& HWY_Viewport::Methods() const {
    static const rv::MethodTable table{RV_METHOD(HWY_Viewport, ShowPoints),
                                       RV_METHOD(HWY_Viewport, DisableScoreFlashText)};
    return table;
}

void HWY_Viewport::Describe(nlohmann::json& out) const {
    out["text"] = text ? text->text : std::string();
    out["playing"] = anim && anim->isPlaying();
    if (cueText) out["cue"] = cueSeconds > 0 ? cueText->text : std::string();
}

}  // namespace game
