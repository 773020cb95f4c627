// The doubling offer's animated close: the offer expires as if the player had refused it.
#include "game/ads/KestorSelfDisable.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/ads/KestorDoubleCoin.h"
#include "game/driving/GamePlayManager.h"

namespace game {

void KestorSelfDisable::DisableMe() {
    if (Hideme) Hideme->SetActive(false);
    if (rv::SceneManager::GetActiveScene().name == "MainMenu") return;
    GamePlayManager* gm = GamePlayManager::Instance();
    if (!gm || !gm->DoubleCoin) return;
    gm->DoubleCoin->SetActive(false);
    if (auto* dc = KestorDoubleCoin::Static()) dc->CancelDialouge();
}

const rv::MethodTable& KestorSelfDisable::Methods() const {
    static const rv::MethodTable table(rv::Behaviour::Methods(), {RV_METHOD(KestorSelfDisable, DisableMe)});
    return table;
}

}  // namespace game
