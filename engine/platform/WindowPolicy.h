// What a platform decides about the game's window before it opens. A phone plays full screen
// (immersive: no status or navigation bar) in landscape, either way round as the player
// turns it; a desktop window keeps the size and full-screen choice the player left it with.
#pragma once
#include <string>

namespace rv {

struct WindowPolicy {
    static constexpr const char* kPhoneOrientations = "LandscapeLeft LandscapeRight";

    std::string orientations;  // SDL_HINT_ORIENTATIONS; "" leaves SDL's own
    bool fullscreen = false;   // the window opens full screen, whatever was remembered

    static WindowPolicy For(bool phone);
    // Sets this platform's hints (SDL reads them when the window is made) and returns its policy.
    static WindowPolicy ApplyBeforeWindow();
};

}  // namespace rv
