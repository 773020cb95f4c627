/*
 * Builds the long parts of the help as strings and leaves the printing to the caller. Text joins
 * fixed passages around the folders it is given, and Tuning joins a heading with the help of the
 * registered tuning files. Neither method keeps any state or depends on the other.
 */
#include "main/HelpTopics.h"

#include "engine/core/TuningFile.h"
#include "engine/platform/UserFolders.h"
#include "main/TuningRegistry.h"

namespace app {

// Five paths are filled in: data, config, cache, pictures and assets. The rest is typed text, so a
// change to the keys, the script steps that ScenarioRunner::Fire plays, the environment variables
// or the exit codes has to be made here by hand as well.
std::string HelpTopics::Text(const rv::UserFolders& f, const std::string& assetsDir) {
    // The raw string starts with a line break, which leaves an empty line when this follows the
    // option list. Each passage after a folder also begins with a break, to end the path's line;
    // the spaces before a path are part of the passage before it and line the paths up in one
    // column.
    return R"(
Keys:
  Up / W, Down / S      accelerate, brake         Left / Right, A / D   steer
  Space                 handbrake                 Left Shift            boost
  Escape                pause / back              Alt + mouse, Z / C    tilt the phone
  R                     recentre the VR view      G / H                 screenshot (screen size / 5x)
  V                     camera view               (keys by position: W/A/S/D are Z/Q/S/D on AZERTY;
                                                   Settings > CONTROLS rebinds them)
  F11, Alt+Enter        full screen on and off (a borderless window covering the display)
  Gamepad: right trigger accelerates, left trigger brakes, left stick steers, Back pauses.
  With --developer, in the menu: Q or D erases every save, P adds 100000 coins,
  A relabels the tagline (a localization check).

A run pauses by itself when the window loses the focus, when it is minimised and when
the last gamepad is unplugged; the setting PauseOnFocusLoss=0 (--set PauseOnFocusLoss=i:0
once, it is remembered) keeps it running when another window takes the focus. The window
keeps to the display's frame rate and idles while paused or minimised.

Script steps (--script, a JSON array; each fires at its "at" in seconds):
  click, press, release (object name), key, keydown, keyup (key name), touch [x, y] with
  "phase" down/move/up and "finger", axis (name) with "value", tilt [x, y, z],
  gamepads [names], plug / unplug (gamepad name), focus true/false, background true/false,
  resize [width, height], call "Object.Method", dump (file), quit true

Files and folders:
  data folder   )" +
           f.data + R"(
                settings.db (coins, cars, choices), crash reports
  config        )" +
           f.config + R"(
                window.json (window size, full screen)
  cache         )" +
           f.cache + R"(
                sounds/ (generated sounds; deleting it is always safe)
  screenshots   )" +
           f.pictures + R"(
  assets        )" +
           assetsDir + R"(
  With --data-dir DIR all of them but the assets are under DIR (the cache in DIR/cache).

Environment:
  ROADVANE_ASSETS   read the assets from this folder
  XDG_DATA_HOME     the data folder is $XDG_DATA_HOME/roadvane (else ~/.local/share/roadvane)
  XDG_CONFIG_HOME   the config folder is $XDG_CONFIG_HOME/roadvane (else ~/.config/roadvane)
  XDG_CACHE_HOME    the cache folder is $XDG_CACHE_HOME/roadvane (else ~/.cache/roadvane)
                    screenshots go to XDG_PICTURES_DIR of user-dirs.dirs (else ~/Pictures)
  ALSOFT_DRIVERS    OpenAL Soft's output (null: silent)
  ROADVANE_GL_EGL   1: make the window's OpenGL ES context through EGL instead of GLX (X11)
  ROADVANE_TRACE_STARTUP  set: print when each start-up frame and scene build ends (stderr)
  ROADVANE_NO_UI    set: draw no 2D layer (HUD, menus); for measuring what it costs

Tuning files: --help tuning lists every one with its keys, defaults and ranges.

Exit codes: 0 normal end, 2 bad argument or script, 3 unknown scene, 4 a dump or
screenshot could not be written, 5 no window or renderer.
)";
}

// Takes its list from TuningRegistry, not from a search of the folder, so a tuning file missing
// from the registry is missing from this help too. `assetsDir` appears in the heading alone;
// Help() isn't given it.
std::string HelpTopics::Tuning(const std::string& assetsDir) {
    std::string out = "Tuning files under " + assetsDir + R"(
Every key is optional: a missing key keeps its default. A value of the wrong kind or out of
its range rejects the whole file with one log line naming the file and the key, and the
game plays with the defaults shown here. Each line: key = default  (range)  meaning.
)";
    // The blocks come in the registry's order, each set off by a leading line break. The pointers
    // are used without a test, so the registry must hold no null entry.
    for (const rv::TuningFileBase* file : TuningRegistry::All()) out += "\n" + file->Help();
    return out;
}

}  // namespace app
