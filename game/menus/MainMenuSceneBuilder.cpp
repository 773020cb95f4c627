/*
 * Assembles a small menu scene in one pass: the sound player, a canvas with a title and coin
 * counter, then the play button and the loading screen it reveals. No press handler is needed
 * here, because the button is handed the object to activate. Creation order matters for the canvas
 * children, since later ones draw over earlier ones.
 */
#include "game/menus/MainMenuSceneBuilder.h"

#include "engine/core/GameObject.h"
#include "game/ads/RewardedVideoTimeManager.h"
#include "game/app/AppUi.h"
#include "game/app/StartupScenes.h"
#include "game/core/events/LoopSounds.h"
#include "game/core/events/NoxButton.h"
#include "game/core/events/SoundController.h"
#include "game/menus/TotalCurrency.h"

void MainMenuSceneBuilder::Build() {
    rv::GameObject* sound = rv::GameObject::Create("SoundController");
    auto* player = sound->AddComponent<SoundController>();
    player->UseGameSounds();
    player->AddGameLoop(LoopSounds::MainMenuMusic, 0.45f);

    rv::GameObject* canvas = AppUi::Screen({0.09f, 0.14f, 0.27f, 1});
    rv::Transform* root = canvas->transform();
    AppUi::Label("Title", root, {0.5f, 1}, {0, -120}, {900, 110}, "ROADVANE", 80);

    rv::GameObject* coins = AppUi::Box("CoinPanel", root, {1, 1}, {-170, -50}, {280, 64});
    // The backing picture is decoration, so it is kept from catching touches.
    AppUi::AddImage(coins, {0.02f, 0.03f, 0.07f, 0.6f})->raycastTarget = false;
    auto* counter = rv::GameObject::Create("TotalCurrency")->AddComponent<TotalCurrency>();
    counter->firstTimeCash = kFirstTimeCash;
    counter->TotalCurrencytext =
        AppUi::Label("TotalCurrencytext", coins->transform(), {0.5f, 0.5f}, {0, 0}, {260, 60}, "0", 36);

    // The free-coins cool-down counts while the menu runs (and ends here if it ran out away).
    rv::GameObject::Create("RewardedVideoTimeManager")->AddComponent<RewardedVideoTimeManager>();

    NoxButton* play = AppUi::Button("Btn_Play", root, {0.5f, 0.5f}, {0, -40}, {320, 96}, "PLAY");
    // Last under the canvas, so it draws over the menu and takes the touches.
    Loading* loading = StartupScenes::AddLoadingScreen(root, Loading::loadingType::LoadFromStringValue, "Level1");
    // Wired only now because the button needs the loading screen's object, while the screen itself
    // had to be created after the button to cover it.
    play->SelectedButtonType = NoxButton::ButtonType::TargetActiveOnly;
    play->ObjectToActivate = loading->gameObject();
}
