/*
 * Holds the game's start until the player presses. Start either skips straight to StartGame on a
 * restart or shows the first child; otherwise Update watches the progress fill and calls StartGame
 * when it is full.
 */
#include "game/menus/Tutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/core/GameKeys.h"
#include "game/core/events/NoxEvents.h"

namespace game {

void Tutorial::OnEnable() {
    Nox::OnEnable();
    if (auto* f = progressFill.Get()) f->SetFillAmount(0);
}

void Tutorial::Start() {
    if (GameRestart) {
        StartGame();
        return;
    }
    rv::Transform* self = gameObject()->transform();
    if (self->childCount() > 0) self->GetChild(0)->gameObject()->SetActive(true);
}

void Tutorial::Update() {
    auto* f = progressFill.Get();
    if (!f) return;
    if (f->fillAmount() == 1) {
        f->SetFillAmount(1.1f);
        StartGame();
        return;
    }
    // One press adds a whole 1 to the 0 set in OnEnable, so the next Update finds exactly 1 and
    // starts the game.
    if (rv::Input::GetMouseButtonDown(0)) f->SetFillAmount(f->fillAmount() + 1);
}

void Tutorial::StartGame() {
    // Cleared before the event is raised, so listeners already see it false.
    GameRestart = false;
    NoxEvents::OnGameStart.Raise("");
    gameObject()->SetActive(false);
}

void Tutorial::Check() {
    // With no stored count, counting starts from the default.
    rv::Settings::SetInt(
        GameKeys::AlreadyShownCount,
        rv::Settings::GetInt(GameKeys::AlreadyShownCount, GameKeys::AlreadyShownCountDefault) + 1);
}

const rv::MethodTable& Tutorial::Methods() const {
    static const rv::MethodTable table(Nox::Methods(),
                                       {RV_METHOD(Tutorial, StartGame), RV_METHOD(Tutorial, Check)});
    return table;
}

}  // namespace game
