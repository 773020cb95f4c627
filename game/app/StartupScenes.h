// The scenes of the start-up chain and the general loading screen, built in code on the
// game's UI toolkit:
//   "Splash"      keeps the screen awake and loads the next scene of the build order;
//   "StartScreen" loads "MainMenu" with a progress bar and a percentage;
// and a loading screen object any scene can carry (hidden until shown).
#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "game/app/Loading.h"

namespace game {

class UiKit;

class StartupScenes {
public:
    static constexpr const char* kSplash = "Splash";
    static constexpr const char* kStartScreen = "StartScreen";
    static constexpr const char* kMenu = "MainMenu";

    static void BuildSplash();
    static void BuildStartScreen();
    // A full-screen loading screen "LoadingScreen" under `canvas`, inactive: showing it
    // starts loading the scene `type` and `value` choose.
    static Loading* AddLoadingScreen(rv::Transform* canvas, Loading::loadingType type,
                                     const std::string& value);
    // A screen of its own: "Main Camera" and a screen-space "Canvas" with a full-screen
    // "Background" of `background` that takes no touches; returns the canvas object.
    static rv::GameObject* Screen(const UiKit& kit, const glm::vec4& background);
};

}  // namespace game
