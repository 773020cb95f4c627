// The game's activity: SDL's, loading SDL and then the game itself (libmain.so, whose SDL_main
// is the game's main()). Everything else (window, input, sensors, lifecycle) is SDL's.
package com.roadvane.game;

import org.libsdl.app.SDLActivity;

public class RoadvaneActivity extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "main"};
    }
}
