/*
 * Turns a click's sender name into one of four actions through a table of names and member
 * function pointers. A sender that matches no row is ignored, and a new button needs only a row
 * and a method.
 */
#include "game/app/ExitGame.h"

#include "engine/platform/Application.h"
#include "game/core/GameKeys.h"
#include "game/core/GamePrefs.h"
#include "game/core/events/LoopSounds.h"
#include "game/core/events/NoxEvents.h"

namespace game {

void ExitGame::OnButtonClick(const std::string& sender) {
    static constexpr struct {
        const char* name;
        void (ExitGame::*press)();
    } kButtons[] = {
        {kYes, &ExitGame::QuitGame},
        {kNo, &ExitGame::StepBack},
        {kPromo1, &ExitGame::OpenPromo1},
        {kPromo2, &ExitGame::OpenPromo2},
    };
    for (const auto& row : kButtons)
        if (sender == row.name) return (this->*row.press)();
}

void ExitGame::QuitGame() {
    // BG at 0 means the music is on; the stop is raised before Quit.
    if (GamePrefs::GetInt(GameKeys::BG) == 0) NoxEvents::StopLoopSound.Raise(LoopSounds::MainMenuMusic);
    rv::Application::Quit();
}

void ExitGame::StepBack() {
    NoxEvents::OnBackButtonPress.Raise("");
    PlayerSingleShotSound("Click");
}

void ExitGame::OpenPromo1() { rv::Application::OpenURL(Quit_Promo_link1); }

void ExitGame::OpenPromo2() { rv::Application::OpenURL(Quit_Promo_link2); }

}  // namespace game
