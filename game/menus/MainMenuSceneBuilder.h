// The scene "MainMenu" as it stands before the full menus: the coin counter with its text,
// the sound player with the menu music loop, and a play button that shows the general
// loading screen, which loads "Level1".
#pragma once

class MainMenuSceneBuilder {
public:
    static constexpr int kFirstTimeCash = 500;  // coins of the first-time grant
    static void Build();
};
