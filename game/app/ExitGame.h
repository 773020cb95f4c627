// The quit panel's buttons: yes stops the menu music (when it is on) and quits, no steps
// back to the main menu, and the two promoted games' pictures open their links.
#pragma once
#include <string>

#include "game/core/events/Nox.h"

class ExitGame : public Nox {
public:
    std::string Quit_Promo_link1, Quit_Promo_link2;  // from assets/app/addresses.json

    void OnButtonClick(const std::string& sender) override;
    const char* TypeName() const override { return "ExitGame"; }
};
