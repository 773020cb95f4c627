/*
 * Routes a clicked button's name to quitting, going back or a promotion link; other names do
 * nothing.
 */
#include "game/app/ExitGame.h"

#include "engine/platform/Application.h"
#include "game/core/GameKeys.h"
#include "game/core/GamePrefs.h"
#include "game/core/events/LoopSounds.h"
#include "game/core/events/NoxEvents.h"

void ExitGame::OnButtonClick(const std::string& sender) {
    if (sender == "Btn_Yes_QuitPanel") {
        // A BG value of 0 means the music is on, so its loop is stopped before the application
        // quits.
        if (GamePrefs::GetInt(GameKeys::BG) == 0) NoxEvents::StopLoopSound.Raise(LoopSounds::MainMenuMusic);
        rv::Application::Quit();
    } else if (sender == "Btn_No_QuitPanel") {
        NoxEvents::OnBackButtonPress.Raise("");
        PlayerSingleShotSound("Click");
    } else if (sender == "Quit_Promo_Game_01") {
        rv::Application::OpenURL(Quit_Promo_link1);
    } else if (sender == "Quit_Promo_Game_02") {
        rv::Application::OpenURL(Quit_Promo_link2);
    }
}
