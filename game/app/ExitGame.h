// The quit panel's buttons: yes stops the menu music (when it is on) and quits, no steps
// back to the main menu, and the two promoted games' pictures open their links.
#pragma once
#include <string>

#include "game/core/events/Nox.h"

namespace game {

class ExitGame : public Nox {
public:
    // The quit panel's button names (the menu builders create the buttons under them).
    static constexpr const char* kYes = "Btn_Yes_QuitPanel";
    static constexpr const char* kNo = "Btn_No_QuitPanel";
    static constexpr const char* kPromo1 = "Quit_Promo_Game_01";
    static constexpr const char* kPromo2 = "Quit_Promo_Game_02";

    // The first two promoted apps' quit links (assets/app/addresses.json); "" without one.
    std::string Quit_Promo_link1, Quit_Promo_link2;

    void OnButtonClick(const std::string& sender) override;
    const char* TypeName() const override { return "ExitGame"; }

private:
    void QuitGame();
    void StepBack();
    void OpenPromo1();
    void OpenPromo2();
};

}  // namespace game
